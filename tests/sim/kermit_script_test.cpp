// The calculator's Kermit against a scripted PC that answers as the kit's
// server does, for the cases real peers do not produce on demand.

#include <gtest/gtest.h>

#include "sim/virtual_calculator.h"
#include "sim_test_util.h"
#include "testlib/temp_dir.h"

namespace tessel::testing {
namespace {

// The Send-Init data the scripted PC uses, both as its Y answer to the calculator's S and as a
// server's own S.
const ByteString kPcSendInit = "~* @-#Y1";

// Builds one PC packet: SOH, LEN (data length plus 3, plus 32), SEQ (modulo 64, plus 32), TYPE,
// the data, then a check byte and CR LF. The check sums LEN through data, adds the sum's bits 6
// and 7 back in as a value 0 to 3, keeps six bits and adds 32. For PcPacket('Y', 1, "") the body
// '#', '!', 'Y' sums to 35+33+89=157; 157&0xC0 is 128, giving 2, and (159&0x3F)+32 is 63, '?'.
ByteString PcPacket(char type, int seq, const ByteString& data) {
  ByteString body;
  body += static_cast<char>(data.size() + 3 + 32);
  body += static_cast<char>(seq % 64 + 32);
  body += type;
  body += data;
  int s = 0;
  for (unsigned char c : body) s += c;
  return "\x01" + body + static_cast<char>(((s + ((s & 0xC0) >> 6)) & 0x3F) + 32) + "\r\n";
}

// One packet read from the calculator. Type 0 and seq -1 mark a read that timed out or held no
// whole packet.
struct CalcPacket {
  char type = 0;
  int seq = -1;
  ByteString data;
  ByteString raw;  // SOH through CR
};

// The calculator ends its packets with CR, as the PC's Send-Init asks.
CalcPacket ReadCalcPacket(KitEnd& kit, int timeoutMs = 3000) {
  CalcPacket p;
  p.raw = kit.ReadUntil('\r', timeoutMs);
  // Bytes before SOH are dropped. Fewer than six bytes from SOH on (SOH, LEN, SEQ, TYPE, check,
  // CR) count as no packet, so p keeps type 0 and seq -1.
  size_t soh = p.raw.find('\x01');
  if (soh == ByteString::npos || p.raw.size() < soh + 6)
    return p;
  p.raw = p.raw.substr(soh);
  p.seq = p.raw[2] - 32;
  p.type = p.raw[3];
  // The data lies between TYPE and the check byte: four bytes come off the front, and the check
  // and CR come off the back. LEN and the check themselves are not verified.
  p.data = p.raw.substr(4, p.raw.size() - 6);
  return p;
}

class KermitScript : public ::testing::Test {
 protected:
  void SetUp() override {
    // A 400 ms packet time-out and four retries keep the silence and give-up tests short.
    timing.packetTimeoutMs = 400;
    timing.maxRetries = 4;
    timing.startWaitMs = 5000;
  }
  TempDir dir;
  sim::Timing timing = FastTiming();
  std::unique_ptr<sim::VirtualCalculator> calc;
  std::unique_ptr<KitEnd> kit;
  // Builds the calculator, then connects the scripted PC to its port. Tests call it before Start.
  void Open() {
    calc = std::make_unique<sim::VirtualCalculator>(sim::LinkOptions::SerialPair(0), timing);
    kit = std::make_unique<KitEnd>(calc->PortName());
  }
};

TEST_F(KermitScript, SendLaysOutPacketsAsThePcReadsThem) {
  // "#", controls, DEL and eighth-bit bytes all need care.
  ByteString file = ByteString("A#\x01\x7F\x81\xFF\xA3 z", 9);
  WriteFile(dir / "T.PRG", file);
  sim::VirtualCalculator c(sim::LinkOptions::SerialPair(0), timing);
  KitEnd pc(c.PortName());
  c.Start({sim::Action::SendFiles({dir / "T.PRG"})});

  CalcPacket s = ReadCalcPacket(pc);
  // SOH, LEN '+', SEQ ' ', 'S', the calculator's parameters, check, CR.
  EXPECT_EQ(s.raw.substr(0, 12), ByteString("\x01+ S~* @-#N1", 12));
  EXPECT_EQ(s.raw.back(), '\r');
  // Sequence numbers then run S 0, F 1, D 2, Z 3, B 4, and each packet is answered with a Y of the
  // same number.
  pc.Write(PcPacket('Y', 0, kPcSendInit));
  CalcPacket f = ReadCalcPacket(pc);
  EXPECT_EQ(f.type, 'F');
  EXPECT_EQ(f.seq, 1);
  EXPECT_EQ(f.data, "T.PRG");
  pc.Write(PcPacket('Y', 1, ""));
  CalcPacket d = ReadCalcPacket(pc);
  EXPECT_EQ(d.type, 'D');
  EXPECT_EQ(d.seq, 2);
  // The nine file bytes become 14. '#' is doubled. 0x01 becomes "#A" and 0x7F "#?": each is XORed
  // with 0x40 behind a '#'. 0x81 and 0xFF likewise become "#\xC1" and "#\xBF". 0xA3, space and 'z'
  // pass unchanged.
  EXPECT_EQ(d.data, ByteString("A###A#?#\xC1#\xBF\xA3 z", 14));
  pc.Write(PcPacket('Y', 2, ""));
  CalcPacket z = ReadCalcPacket(pc);
  EXPECT_EQ(z.type, 'Z');
  pc.Write(PcPacket('Y', 3, ""));
  CalcPacket b = ReadCalcPacket(pc);
  EXPECT_EQ(b.type, 'B');
  EXPECT_EQ(b.seq, 4);
  pc.Write(PcPacket('Y', 4, ""));
  ASSERT_TRUE(c.WaitFor(3000));
  EXPECT_TRUE(c.result().success) << c.result().summary;
}

TEST_F(KermitScript, SendResendsOnSilenceAndOnNAndTakesNForTheNextAsY) {
  WriteFile(dir / "X", "x");
  Open();
  calc->Start({sim::Action::SendFiles({dir / "X"})});
  CalcPacket s1 = ReadCalcPacket(*kit);
  CalcPacket s2 = ReadCalcPacket(*kit);  // no answer: the same S again after the time-out
  EXPECT_EQ(s1.raw, s2.raw);
  kit->Write(PcPacket('Y', 0, kPcSendInit));
  CalcPacket f1 = ReadCalcPacket(*kit);
  kit->Write(PcPacket('N', 1, ""));  // N for the F: send it again
  CalcPacket f2 = ReadCalcPacket(*kit);
  EXPECT_EQ(f1.raw, f2.raw);
  EXPECT_EQ(f2.type, 'F');
  kit->Write(PcPacket('N', 2, ""));  // N for the next packet acknowledges this one
  CalcPacket d = ReadCalcPacket(*kit);
  EXPECT_EQ(d.type, 'D');
  EXPECT_EQ(d.seq, 2);
  kit->Write(PcPacket('Y', 2, ""));
  EXPECT_EQ(ReadCalcPacket(*kit).type, 'Z');
  kit->Write(PcPacket('Y', 3, ""));
  EXPECT_EQ(ReadCalcPacket(*kit).type, 'B');
  kit->Write(PcPacket('Y', 4, ""));
  ASSERT_TRUE(calc->WaitFor(3000));
  EXPECT_TRUE(calc->result().success) << calc->result().summary;
}

TEST_F(KermitScript, SendGivesUpAfterItsRetriesWithAReason) {
  WriteFile(dir / "X", "x");
  Open();
  calc->Start({sim::Action::SendFiles({dir / "X"})});
  ReadCalcPacket(*kit);
  kit->Write(PcPacket('Y', 0, kPcSendInit));
  // ReadCalcPacket gives type 0 after 1.5 s of silence, longer than the 400 ms time-out. The loop
  // therefore counts every F sent before the calculator gives up, and that total must equal
  // maxRetries, 4.
  int fs = 0;
  while (ReadCalcPacket(*kit, 1500).type == 'F') ++fs;
  ASSERT_TRUE(calc->WaitFor(3000));
  EXPECT_EQ(fs, timing.maxRetries);
  sim::Result r = calc->result();
  EXPECT_FALSE(r.success);
  EXPECT_NE(r.summary.find("no acknowledgement of the F packet"), std::string::npos) << r.summary;
}

TEST_F(KermitScript, SendStopsOnThePcsErrorPacket) {
  // 500 bytes keep the transfer in its data phase when the E arrives in place of the ack for D 2.
  WriteFile(dir / "X", ByteString(500, 'q'));
  Open();
  calc->Start({sim::Action::SendFiles({dir / "X"})});
  ReadCalcPacket(*kit);
  kit->Write(PcPacket('Y', 0, kPcSendInit));
  ReadCalcPacket(*kit);
  kit->Write(PcPacket('Y', 1, ""));
  ReadCalcPacket(*kit);
  kit->Write(PcPacket('E', 2, "Canceled by PC"));
  ASSERT_TRUE(calc->WaitFor(3000));
  EXPECT_FALSE(calc->result().success);
  EXPECT_NE(calc->result().summary.find("Canceled by PC"), std::string::npos);
}

TEST_F(KermitScript, GetAsksWithRAndSavesWhatTheServerSends) {
  Open();
  calc->Start({sim::Action::GetFile("GAME.PRG", dir.path().string())});
  CalcPacket r = ReadCalcPacket(*kit);
  EXPECT_EQ(r.type, 'R');
  EXPECT_EQ(r.seq, 0);
  EXPECT_EQ(r.data, "GAME.PRG");
  // The server answers the R with its S, and the calculator's Y carries the calculator's own
  // parameters.
  kit->Write(PcPacket('S', 0, kPcSendInit));
  CalcPacket y0 = ReadCalcPacket(*kit);
  EXPECT_EQ(y0.type, 'Y');
  EXPECT_EQ(y0.data, "~* @-#N1");
  kit->Write(PcPacket('F', 1, "GAME.PRG"));
  EXPECT_EQ(ReadCalcPacket(*kit).seq, 1);
  // "ab#M#J##" decodes to 'a', 'b', CR (#M), LF (#J) and '#', so the saved file begins "ab\r\n#".
  kit->Write(PcPacket('D', 2, "ab#M#J##"));
  EXPECT_EQ(ReadCalcPacket(*kit).seq, 2);
  kit->Write(PcPacket('D', 2, "ab#M#J##"));  // the PC's resend: acknowledged, not kept twice
  CalcPacket again = ReadCalcPacket(*kit);
  EXPECT_EQ(again.type, 'Y');
  EXPECT_EQ(again.seq, 2);
  // Flipping the low bit of the check byte, which sits before CR LF, must draw an N for seq 3, the
  // packet still expected.
  ByteString damaged = PcPacket('D', 3, "cd");
  damaged[damaged.size() - 3] ^= 0x01;  // the check byte
  kit->Write(damaged);
  CalcPacket nak = ReadCalcPacket(*kit);
  EXPECT_EQ(nak.type, 'N');
  EXPECT_EQ(nak.seq, 3);
  kit->Write(PcPacket('D', 3, "cd"));
  EXPECT_EQ(ReadCalcPacket(*kit).seq, 3);
  kit->Write(PcPacket('Z', 4, ""));
  EXPECT_EQ(ReadCalcPacket(*kit).seq, 4);
  kit->Write(PcPacket('B', 5, ""));
  EXPECT_EQ(ReadCalcPacket(*kit).seq, 5);
  ASSERT_TRUE(calc->WaitFor(3000));
  EXPECT_TRUE(calc->result().success) << calc->result().summary;
  // Only one copy of the resent D 2 and the repaired D 3 reach the file.
  EXPECT_EQ(ReadFile(dir / "GAME.PRG"), "ab\r\n#cd");
}

TEST_F(KermitScript, GetOfMissingFileReportsThePcsText) {
  Open();
  calc->Start({sim::Action::GetFile("NONE", dir.path().string())});
  ReadCalcPacket(*kit);
  kit->Write(PcPacket('E', 0, "File does not exist"));
  ASSERT_TRUE(calc->WaitFor(3000));
  EXPECT_FALSE(calc->result().success);
  EXPECT_NE(calc->result().summary.find("\"File does not exist\""), std::string::npos);
}

TEST_F(KermitScript, ErrorAndMessagePackets) {
  Open();
  calc->Start({sim::Action::ErrorPacket("Stop#now"), sim::Action::MessagePacket("Hi")});
  CalcPacket e = ReadCalcPacket(*kit);
  EXPECT_EQ(e.type, 'E');
  EXPECT_EQ(e.seq, 0);
  // A '#' in E text is doubled just as in file data.
  EXPECT_EQ(e.data, "Stop##now");
  kit->Write(PcPacket('Y', 0, ""));
  CalcPacket m = ReadCalcPacket(*kit);
  EXPECT_EQ(m.type, 'M');
  EXPECT_EQ(m.data, "Hi");
  // M also goes with seq 0 and is answered with Y 0.
  kit->Write(PcPacket('Y', 0, ""));
  ASSERT_TRUE(calc->WaitFor(3000));
  sim::Result r = calc->result();
  EXPECT_TRUE(r.success) << r.summary;
  EXPECT_NE(r.summary.find("the PC acknowledged it"), std::string::npos) << r.summary;
}

// E and M go before the PC has said how long its packets may be: the data
// field holds 77 bytes, a prefixed character two of them, and a text that
// does not fit is refused whole rather than cut.
TEST_F(KermitScript, PacketTextMustFitOnePacket) {
  // Each text and whether PacketTextProblem accepts it. 77 plain bytes fit and 78 don't. 38 '#'
  // cost 76 bytes, so one more 'x' fits but a 39th '#' does not. 38 control bytes at two each plus
  // 'x' also fit.
  struct Case {
    std::string text;
    bool fits;
  } cases[] = {
      {std::string(77, 'x'), true},          {std::string(78, 'x'), false},
      {std::string(38, '#') + "x", true},    {std::string(39, '#'), false},
      {std::string(38, '\x01') + "x", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(sim::PacketTextProblem(c.text).empty(), c.fits) << sim::PacketTextProblem(c.text);
  }
  EXPECT_NE(sim::PacketTextProblem(std::string(78, 'x')).find("only its first 77 of 78 bytes"),
            std::string::npos);

  Open();
  // A 100-byte E text is refused before anything is written: the role fails and the line stays
  // silent for 200 ms.
  calc->Start({sim::Action::ErrorPacket(std::string(100, 'x'))});
  ASSERT_TRUE(calc->WaitFor(3000));
  EXPECT_FALSE(calc->result().success);
  EXPECT_NE(calc->result().summary.find("does not fit in one packet"), std::string::npos)
      << calc->result().summary;
  EXPECT_EQ(kit->Read(1, 200), "");  // nothing went out
}

}  // namespace
}  // namespace tessel::testing
