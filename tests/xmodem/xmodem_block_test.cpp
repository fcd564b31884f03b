/*
 * Tests the XModem block helpers, from the one-byte sum and the layout of a single block up to the
 * split of a whole file and the verdict on a received block body. BuildBlock lays out header,
 * number, complement, padded data and trailer; NextBlockSize and BuildBlocks decide how a file is
 * cut and numbered; CheckBlockBody judges a body against the running block number. The cases trace
 * the edges: empty input, short last blocks, and the number byte wrapping after 255.
 */
#include "protocols/xmodem_block.h"

#include <gtest/gtest.h>

#include <string>

#include "support/crc16.h"

namespace tessel {
namespace {

TEST(Checksum8, SumsModulo256) {
  EXPECT_EQ(Checksum8(""), 0);
  // The digits sum to 477, which is 0x1DD, so the low byte is 0xDD; 256 bytes of 0xFF sum to
  // 0xFF00, leaving 0.
  EXPECT_EQ(Checksum8("123456789"), 0xDD);
  EXPECT_EQ(Checksum8(std::string(256, '\xFF')), 0x00);
  EXPECT_EQ(Checksum8(std::string("\x80\x80\x01", 3)), 0x01);
  EXPECT_EQ(Checksum8(std::string(3, '\0')), 0);
}

// A checksum block is data plus 4 bytes (header, number, complement, one sum byte); a CRC block is
// data plus 5, the CRC taking two.
TEST(BuildBlock, LaysOutHeaderNumberComplementDataAndTrailer) {
  struct Case {
    size_t size;
    uint32_t number;
    BlockCheck check;
    char header;
    uint8_t wireNumber;
    size_t length;
  };
  // Numbers 256 and 257 check that only the low byte goes on the wire: 256 becomes 0 with
  // complement 255.
  const Case cases[] = {
      {128, 1, BlockCheck::Checksum, xmodem::SOH, 1, 132},
      {128, 2, BlockCheck::Crc, xmodem::SOH, 2, 133},
      {1024, 1, BlockCheck::Checksum, xmodem::STX, 1, 1028},
      {1024, 1, BlockCheck::Crc, xmodem::STX, 1, 1029},
      {128, 255, BlockCheck::Checksum, xmodem::SOH, 255, 132},
      {128, 256, BlockCheck::Checksum, xmodem::SOH, 0, 132},
      {128, 257, BlockCheck::Crc, xmodem::SOH, 1, 133},
  };
  const std::string data(1024, 'q');
  for (const auto& c : cases) {
    ByteString block =
        BuildBlock(std::string_view(data).substr(0, c.size), c.size, c.number, c.check);
    SCOPED_TRACE("block " + std::to_string(c.number) + " of " + std::to_string(c.size));
    ASSERT_EQ(block.size(), c.length);
    EXPECT_EQ(block[0], c.header);
    EXPECT_EQ(static_cast<uint8_t>(block[1]), c.wireNumber);
    EXPECT_EQ(static_cast<uint8_t>(block[2]), 255 - c.wireNumber);
    std::string payload = block.substr(3, c.size);
    if (c.check == BlockCheck::Checksum) {
      EXPECT_EQ(static_cast<uint8_t>(block.back()), Checksum8(payload));
    } else {
      uint16_t crc = Crc16Kermit(payload);
      // The CRC trailer is sent high byte first.
      EXPECT_EQ(static_cast<uint8_t>(block[3 + c.size]), crc >> 8);
      EXPECT_EQ(static_cast<uint8_t>(block[4 + c.size]), crc & 0xFF);
    }
  }
}

// The CRC covers the whole padded 128 bytes, so it sits at offsets 131 and 132, not just after the
// one real byte.
TEST(BuildBlock, PadsAShortBlockAndChecksTheBlockAsPadded) {
  ByteString block = BuildBlock("x", 128, 2, BlockCheck::Crc);
  ASSERT_EQ(block.size(), 133u);
  EXPECT_EQ(block[3], 'x');
  std::string data = block.substr(3, 128);
  EXPECT_EQ(data.substr(1), std::string(127, xmodem::Fill));
  uint16_t crc = Crc16Kermit(data);
  EXPECT_EQ(static_cast<uint8_t>(block[131]), crc >> 8);
  EXPECT_EQ(static_cast<uint8_t>(block[132]), crc & 0xFF);
}

// Exactly 1024 remaining bytes still get short blocks, so a file never ends in a mostly empty long
// block.
TEST(NextBlockSize, LongBlocksOnlyWhileMoreThan1024BytesRemain) {
  EXPECT_EQ(NextBlockSize(1), 128u);
  EXPECT_EQ(NextBlockSize(128), 128u);
  EXPECT_EQ(NextBlockSize(1024), 128u);
  EXPECT_EQ(NextBlockSize(1025), 1024u);
  EXPECT_EQ(NextBlockSize(100000), 1024u);
}

TEST(BuildBlocks, SplitsFilesByTheSizeRule) {
  struct Case {
    size_t fileSize;
    std::vector<size_t> blockSizes;
    size_t lastFileBytes;  // file bytes in the last block
  };
  const Case cases[] = {
      {0, {}, 0},
      {1, {128}, 1},
      {129, {128, 128}, 1},
      {1024, std::vector<size_t>(8, 128), 128},
      {1025, {1024, 128}, 1},
      {3000, {1024, 1024, 128, 128, 128, 128, 128, 128, 128, 128}, 56},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.fileSize) + "-byte file");
    std::string file(c.fileSize, '\0');
    // A pattern that differs from byte to byte, so a misplaced slice would not compare equal.
    for (size_t i = 0; i < file.size(); ++i) file[i] = static_cast<char>(i * 7 % 251);
    auto blocks = BuildBlocks(file, BlockCheck::Checksum);
    ASSERT_EQ(blocks.size(), c.blockSizes.size());
    std::string sent;
    for (size_t i = 0; i < blocks.size(); ++i) {
      EXPECT_EQ(blocks[i].size(), c.blockSizes[i] + 4);
      EXPECT_EQ(static_cast<uint8_t>(blocks[i][1]), (i + 1) & 0xFF);
      sent += blocks[i].substr(3, c.blockSizes[i]);
    }
    EXPECT_EQ(sent.substr(0, file.size()), file);
    if (!blocks.empty()) {
      size_t padding = c.blockSizes.back() - c.lastFileBytes;
      EXPECT_EQ(sent.substr(file.size()), std::string(padding, xmodem::Fill));
    }
  }
}

TEST(BuildBlocks, NumbersWrapFrom255To0) {
  // 256 long blocks plus one short block for the final byte; index 255 carries block 256, whose
  // wire number is 0.
  auto blocks = BuildBlocks(std::string(256 * 1024 + 1, 'a'), BlockCheck::Crc);
  ASSERT_EQ(blocks.size(), 257u);
  EXPECT_EQ(static_cast<uint8_t>(blocks[254][1]), 255);
  EXPECT_EQ(static_cast<uint8_t>(blocks[255][1]), 0);
  EXPECT_EQ(static_cast<uint8_t>(blocks[255][2]), 0xFF);
  EXPECT_EQ(static_cast<uint8_t>(blocks[256][1]), 1);
}

// A block as the receiver sees it after the header byte: number, complement, data and a one-byte
// sum.
ByteString Body(uint8_t number, const std::string& data) {
  ByteString body;
  body += static_cast<char>(number);
  body += static_cast<char>(255 - number);
  body += data;
  body += static_cast<char>(Checksum8(data));
  return body;
}

// The expected number keeps counting past 255, so expected 256 accepts wire number 0 and wire
// number 255 is then the repeat.
TEST(CheckBlockBody, AcceptsTheExpectedBlockAndRecognisesARepeat) {
  const std::string data(128, 'z');
  struct Case {
    const char* what;
    ByteString body;
    uint32_t expected;
    BodyVerdict verdict;
  };
  ByteString badComplement = Body(3, data);
  badComplement[1] = 0;
  ByteString badSum = Body(3, data);
  badSum.back() = static_cast<char>(badSum.back() + 1);
  ByteString badRepeat = Body(2, data);
  // Flips a data byte, so the repeat fails its sum and is Bad rather than Repeat.
  badRepeat[5] ^= 1;
  const Case cases[] = {
      {"expected", Body(3, data), 3, BodyVerdict::Good},
      {"wrapped", Body(0, data), 256, BodyVerdict::Good},
      {"after wrap", Body(1, data), 257, BodyVerdict::Good},
      {"previous", Body(2, data), 3, BodyVerdict::Repeat},
      {"previous across wrap", Body(255, data), 256, BodyVerdict::Repeat},
      {"block 0 before any block", Body(0, data), 1, BodyVerdict::Bad},
      {"two ahead", Body(5, data), 3, BodyVerdict::Bad},
      {"wrong complement", badComplement, 3, BodyVerdict::Bad},
      {"wrong checksum", badSum, 3, BodyVerdict::Bad},
      {"damaged repeat", badRepeat, 3, BodyVerdict::Bad},
  };
  for (const auto& c : cases) EXPECT_EQ(CheckBlockBody(c.body, c.expected), c.verdict) << c.what;
}

}  // namespace
}  // namespace tessel
