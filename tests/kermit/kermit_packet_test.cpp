/*
 * Pins the Kermit packet layer to exact bytes: the type-1 block check, framing by LEN, SEQ and
 * TYPE, how EncodeData cuts a file into prefixed data fields, and how DecodeData and
 * IsWellFormedDataField read fields back. It ends with a round trip over every byte value and over
 * random files.
 */
#include "protocols/kermit_packet.h"

#include <gtest/gtest.h>

#include <random>

namespace tessel {
namespace {

ByteString Bytes(std::initializer_list<int> values) {
  ByteString out;
  for (int v : values) out += static_cast<char>(v);
  return out;
}

TEST(KermitPacket, BlockCheckFoldsTheHighBitsIn) {
  EXPECT_EQ(BlockCheck1(""), 0);
  EXPECT_EQ(BlockCheck1("#%Y"), 35);
  EXPECT_EQ(BlockCheck1("+ Y~* @-#Y1"), 8);
  // 0xFF * 4 = 1020: (1020 + ((1020 & 0xC0) >> 6)) & 0x3F, the sum not truncated to a byte.
  EXPECT_EQ(BlockCheck1(Bytes({0xFF, 0xFF, 0xFF, 0xFF})), (1020 + 3) & 0x3F);
}

TEST(KermitPacket, BuildsTheBytesOnTheLine) {
  EXPECT_EQ(BuildPacket('Y', 5, ""), Bytes({0x01, '#', '%', 'Y', 'C', 0x0D, 0x0A}));
  // Sequence numbers are taken modulo 64, so 69 is written as 5.
  EXPECT_EQ(BuildPacket('Y', 69, ""), BuildPacket('Y', 5, ""));
  EXPECT_EQ(BuildPacket('Y', 0, KermitSendInit), "\x01+ Y~* @-#Y1(\r\n");
  // SEQ 63 is written as 63 + 32 = 95, which is '_'.
  ByteString longest = BuildPacket('D', 63, ByteString(91, 'a'));
  EXPECT_EQ(longest[1], '~');  // LEN 94 + 32: still printable
  EXPECT_EQ(longest[2], '_');
}

struct EncodeCase {
  const char* name;
  ByteString file;
  std::vector<ByteString> fields;  // every field until the empty one
};

TEST(KermitPacket, EncodeDataFieldsAndPrefixes) {
  // A field holds at most 77 encoded bytes. After 76 bytes, a plain byte still fits, but a
  // two-byte prefixed pair moves whole to the next field. Control bytes and DEL go as '#' plus the
  // byte with bit 6 flipped (0x01 becomes #A, 0x81 becomes # 0xC1), and '#' itself is doubled.
  const std::vector<EncodeCase> cases = {
      {"100 printable bytes", ByteString(100, 'x'), {ByteString(77, 'x'), ByteString(23, 'x')}},
      {"control, DEL and prefix bytes",
       Bytes({0x01, 0x7F, '#', 0x81, 0xFF, 0x00, 0x0D}),
       {Bytes({'#', 'A', '#', '?', '#', '#', '#', 0xC1, '#', 0xBF, '#', '@', '#', 'M'})}},
      {"high printable bytes unchanged",
       Bytes({0xA0, 0xA3, 0xFE, 0x80}),
       {Bytes({0xA0, 0xA3, 0xFE, '#', 0xC0})}},
      {"a prefixed pair is never split",
       ByteString(76, 'a') + "\x01" + "b",
       {ByteString(76, 'a'), "#Ab"}},
      {"a plain byte still fits at 76",
       ByteString(76, 'a') + "bc",
       {ByteString(77, 'a').replace(76, 1, "b"), "c"}},
      {"empty file", "", {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // EncodeData takes a 1-based position and advances it past each byte it consumes, so
    // afterwards the position stands at size + 1, and further calls return an empty field.
    size_t pos = 1;
    std::vector<ByteString> fields;
    for (ByteString f; !(f = EncodeData(c.file, pos)).empty();) fields.push_back(f);
    EXPECT_EQ(fields, c.fields);
    EXPECT_EQ(pos, c.file.size() + 1);
    EXPECT_EQ(EncodeData(c.file, pos), "");
  }
}

TEST(KermitPacket, DecodeData) {
  const std::vector<std::pair<ByteString, ByteString>> cases = {
      {"A##B#J", Bytes({'A', '#', 'B', 0x0A})},
      {"#A#?#@#_", Bytes({0x01, 0x7F, 0x00, 0x1F})},
      {Bytes({'#', 0xC1, '#', 0xBF}), Bytes({0x81, 0xFF})},
      // Standard Kermits prefix the prefix character with its high bit: "#" 0xA3.
      {Bytes({'#', 0xA3}), Bytes({0xA3})},
      // A byte after "#" that encodes no control character stands for itself.
      {"#a#1", "a1"},
      {"abc#", "abc#"},  // a lone prefix at the end
      {"", ""},
  };
  // Decoding reverses the prefixing, but it also passes through forms no sender of ours produces,
  // such as a prefixed 0xA3 or a stray '#'.
  for (const auto& [field, decoded] : cases) EXPECT_EQ(DecodeData(field), decoded) << field;
}

TEST(KermitPacket, DataFieldsNoSenderProducesAreRefused) {
  const std::vector<std::pair<ByteString, bool>> cases = {
      {"", true},
      {"plain text ~&", true},
      {"A##B#J#?#@#_", true},
      {Bytes({'#', 0xC1, '#', 0xBF, '#', 0xA3, 0x81, 0xFF}), true},  // 8-bit, raw or prefixed
      {"#&#~", true},
      {Bytes({'a', 0x02, 0x0B, 0x1B, 0x7F}), true},  // harmless controls C-Kermit sends bare
      {Bytes({'a', 0x01, 'b'}), false},              // a MARK inside a packet
      {"#a", false},                                 // a prefix before what it cannot stand for
      {"#1", false},
      {"#`", false},
      {"abc#", false},  // a pair split across packets
  };
  // Unlike DecodeData, the well-formedness check refuses a bare MARK, a prefix before a byte that
  // encodes no control character, and a trailing lone prefix.
  for (const auto& [field, wellFormed] : cases)
    EXPECT_EQ(IsWellFormedDataField(field), wellFormed) << field;
}

ByteString RoundTrip(const ByteString& file) {
  size_t pos = 1;
  ByteString decoded;
  for (ByteString f; !(f = EncodeData(file, pos)).empty();) {
    // Each field is checked against the 77-byte limit and the well-formedness rule as it is
    // produced, so a round trip also shows that EncodeData never writes a field the receiver would
    // refuse.
    EXPECT_LE(f.size(), 77u);
    EXPECT_TRUE(IsWellFormedDataField(f)) << f;
    decoded += DecodeData(f);
  }
  return decoded;
}

TEST(KermitPacket, EncodeDecodeRoundTrip) {
  ByteString all;
  for (int i = 0; i < 256; ++i) all += static_cast<char>(i);
  EXPECT_EQ(RoundTrip(all), all);
  ByteString reversed(all.rbegin(), all.rend());
  EXPECT_EQ(RoundTrip(reversed + all + reversed), reversed + all + reversed);

  // The fixed seed makes every run use the same files; one byte in eight is forced to '#', so
  // prefix doubling comes up often, and sizes run from 0 to 399.
  std::mt19937 random(7);
  for (int round = 0; round < 200; ++round) {
    ByteString file(random() % 400, '\0');
    for (char& c : file) c = static_cast<char>(random() % 8 == 0 ? '#' : random());
    ASSERT_EQ(RoundTrip(file), file);
  }
}

}  // namespace
}  // namespace tessel
