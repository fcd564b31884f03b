#include <gtest/gtest.h>

#include <ctime>

#include "cli_fixture.h"

namespace tessel::testing {
namespace {

class ServeTest : public CliTest, public ::testing::WithParamInterface<Wire> {};

uint32_t BigEndian(const std::string& bytes, size_t at) {
  uint32_t value = 0;
  for (size_t i = 0; i < 4; ++i) value = value << 8 | static_cast<unsigned char>(bytes[at + i]);
  return value;
}

::testing::AssertionResult IsPng(const std::string& bytes, uint32_t width, uint32_t height) {
  if (bytes.size() < 45 || bytes.compare(0, 8, "\x89PNG\r\n\x1a\n") != 0 ||
      bytes.compare(12, 4, "IHDR") != 0 || bytes.compare(bytes.size() - 8, 4, "IEND") != 0)
    return ::testing::AssertionFailure() << "not a PNG file of " << bytes.size() << " bytes";
  if (BigEndian(bytes, 16) != width || BigEndian(bytes, 20) != height)
    return ::testing::AssertionFailure() << BigEndian(bytes, 16) << " x " << BigEndian(bytes, 20);
  return ::testing::AssertionSuccess();
}

std::vector<std::string> Pngs(const std::string& folder) {
  std::vector<std::string> pngs;
  for (const auto& name : FilesIn(folder))
    if (name.size() > 4 && name.compare(name.size() - 4, 4, ".png") == 0)
      pngs.push_back(folder + "/" + name);
  return pngs;
}

TEST_P(ServeTest, FilesBothWaysAndAScreen) {
  const std::string port = Attach(GetParam());
  const std::string sent("from the calculator\0\xff\x01 and on", 30);
  WriteFile(calcDir() + "/NOTES.TXT", sent);
  WriteFile(pc() + "/PROG.PRG", "from the PC");
  calc->Start({sim::Action::SendFiles({calcDir() + "/NOTES.TXT"}),
               sim::Action::GetFile("PROG.PRG", calcDir()), sim::Action::Screen("pattern")});
  auto serve = Run({"serve", "--port", port, "--folder", pc(), "--border", "2"});

  ASSERT_TRUE(calc->WaitFor(60000));
  EXPECT_TRUE(calc->result().success) << calc->result().summary;
  ASSERT_TRUE(serve->WaitForOutput("Screen saved as", 20000)) << serve->Out() << serve->Err();
  serve->Interrupt();
  EXPECT_EQ(serve->Wait(20000), 0) << serve->Err();

  EXPECT_EQ(ReadFile(pc() + "/NOTES.TXT"), sent);
  EXPECT_EQ(ReadFile(calcDir() + "/PROG.PRG"), "from the PC");
  auto pngs = Pngs(pc());
  ASSERT_EQ(pngs.size(), 1u);
  EXPECT_TRUE(IsPng(ReadFile(pngs[0]), 131 + 8, 64 + 8));
  EXPECT_NE(serve->Out().find("Receiving NOTES.TXT\n"), std::string::npos) << serve->Out();
  EXPECT_NE(serve->Out().find("Saved NOTES.TXT (30 bytes) in " + pc() + "\n"), std::string::npos)
      << serve->Out();
  EXPECT_NE(serve->Out().find("Sent PROG.PRG (11 bytes)\n"), std::string::npos) << serve->Out();
}

// A file sent again replaces the old copy, which goes to the trash unless
// --no-trash; each file received is a line naming its size and path.
TEST_F(CliTest, AFileSentAgainKeepsTheOldCopyInTheTrashUnlessTurnedOff) {
  const std::string trash = dir / "data/Trash/files";
  WriteFile(calcDir() + "/NOTES.TXT", "new notes");
  struct Case {
    std::vector<std::string> extra;
    const char* kept;  // in the trash afterwards, or null
  } cases[] = {{{}, "old notes"}, {{"--no-trash"}, nullptr}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.extra.empty() ? "trash" : "no trash");
    std::filesystem::remove_all(dir / "data");
    WriteFile(pc() + "/NOTES.TXT", "old notes");
    calc.reset();
    const std::string port = Attach(Wire::Usb);
    std::vector<std::string> args = {"serve", "--port", port, "--folder", pc(), "--once"};
    args.insert(args.end(), c.extra.begin(), c.extra.end());
    auto serve = Run(args);
    calc->Start({sim::Action::SendFiles({calcDir() + "/NOTES.TXT"})});
    ASSERT_TRUE(calc->WaitFor(30000));
    EXPECT_EQ(serve->Wait(20000), 0) << serve->Err();
    EXPECT_EQ(ReadFile(pc() + "/NOTES.TXT"), "new notes");
    EXPECT_NE(serve->Out().find("Saved NOTES.TXT (9 bytes) in " + pc()), std::string::npos)
        << serve->Out();
    if (c.kept) {
      EXPECT_EQ(ReadFile(trash + "/NOTES.TXT"), c.kept);
      EXPECT_NE(serve->Out().find("The old copy of " + pc() + "/NOTES.TXT was moved to the trash"),
                std::string::npos)
          << serve->Out();
    } else {
      EXPECT_FALSE(std::filesystem::exists(trash + "/NOTES.TXT"));
      EXPECT_NE(serve->Out().find("The old copy of " + pc() + "/NOTES.TXT was replaced."),
                std::string::npos)
          << serve->Out();
    }
  }
}

// Off a terminal (here a file, as a shell's redirection or a service's
// journal has it) each file is a start line and a summary line: no progress
// for transfers this short, where every packet used to leave a line, and no
// control characters of a terminal.
TEST_F(CliTest, ServeIntoAFileWritesAStartAndASummaryLinePerFile) {
  const std::string port = Attach(Wire::Usb);
  WriteFile(calcDir() + "/ONE.TXT", std::string(3000, '1'));
  WriteFile(calcDir() + "/TWO.TXT", std::string(50, '2'));
  WriteFile(pc() + "/PROG.PRG", std::string(2000, 'p'));
  calc->Start({sim::Action::SendFiles({calcDir() + "/ONE.TXT", calcDir() + "/TWO.TXT"}),
               sim::Action::GetFile("PROG.PRG", calcDir()), sim::Action::Screen("pattern")});
  auto serve = Run({"serve", "--port", port, "--folder", pc()}, dir / "serve.log");
  ASSERT_TRUE(calc->WaitFor(60000));
  EXPECT_TRUE(calc->result().success) << calc->result().summary;
  ASSERT_TRUE(serve->WaitForOutput("Screen saved as", 20000)) << serve->Out() << serve->Err();
  serve->Interrupt();
  EXPECT_EQ(serve->Wait(20000), 0) << serve->Err();

  const std::string out = serve->Out();
  const std::vector<std::string> lines = Lines(out);
  const std::pair<std::string, std::string> files[] = {
      {"Receiving ONE.TXT", "Saved ONE.TXT (3000 bytes) in " + pc()},
      {"Receiving TWO.TXT", "Saved TWO.TXT (50 bytes) in " + pc()},
      {"Sending PROG.PRG", "Sent PROG.PRG (2000 bytes)"},
  };
  for (const auto& [start, summary] : files) {
    const auto first = std::find(lines.begin(), lines.end(), start);
    EXPECT_EQ(std::count(lines.begin(), lines.end(), start), 1) << start << "\n" << out;
    EXPECT_EQ(std::count(first, lines.end(), summary), 1) << summary << "\n" << out;
  }
  for (const std::string& line : lines) EXPECT_EQ(line.find("bytes/s"), std::string::npos) << line;
  EXPECT_EQ(out.find_first_of("\r\x1b"), std::string::npos) << out;
}

// --json: each event one JSON object on a line of standard output, as a
// script reads them (here through jq); the lines for a person go to
// standard error.
TEST_F(CliTest, ServeWithJsonWritesEachEventAsOneObject) {
  const std::string port = Attach(Wire::Usb);
  WriteFile(calcDir() + "/NOTES.TXT", "from the calculator");
  WriteFile(calcDir() + "/BAD.TXT", "has nowhere to go");
  std::filesystem::create_directory(pc() + "/BAD.TXT");  // a folder where the file would go
  WriteFile(pc() + "/PROG.PRG", "from the PC");
  WriteFile(dir / "offer.bin", std::string(300, 'q'));
  calc->Start({sim::Action::SendFiles({calcDir() + "/NOTES.TXT"}),
               sim::Action::GetFile("PROG.PRG", calcDir()),
               sim::Action::RequestFile(false, calcDir() + "/got.bin"),
               sim::Action::Screen("pattern"), sim::Action::SendFiles({calcDir() + "/BAD.TXT"})});
  auto serve =
      Run({"serve", "--json", "--port", port, "--folder", pc(), "--offer", dir / "offer.bin"});
  ASSERT_TRUE(calc->WaitFor(60000));
  EXPECT_NE(calc->result().summary.find("Cannot save file"), std::string::npos)
      << calc->result().summary;
  ASSERT_TRUE(serve->WaitForOutput("\"failed\"", 20000)) << serve->Out() << serve->Err();
  serve->Interrupt();
  EXPECT_EQ(serve->Wait(20000), 0) << serve->Err();

  const std::vector<std::string> events = JsonEventsOf(serve->Out(), dir.path());
  ASSERT_EQ(events.size(), 5u) << serve->Out();
  EXPECT_EQ(events[0], "received\t" + pc() + "/NOTES.TXT\t19\t");
  EXPECT_EQ(events[1], "sent\t" + pc() + "/PROG.PRG\t11\t");
  EXPECT_EQ(events[2], "sent\t" + dir / "offer.bin" + "\t300\t");
  const std::string screen = "screen\t" + pc() + "/screen-";
  ASSERT_EQ(events[3].rfind(screen, 0), 0u) << events[3];
  EXPECT_TRUE(IsPng(ReadFile(events[3].substr(7, events[3].size() - 9)), 131 + 4, 64 + 4))
      << events[3];
  const std::string failed =
      "failed\t" + pc() + "/BAD.TXT\t\tBAD.TXT was not received into " + pc();
  EXPECT_EQ(events[4].rfind(failed, 0), 0u) << events[4];
  EXPECT_NE(serve->Err().find("Saved NOTES.TXT (19 bytes) in " + pc()), std::string::npos)
      << serve->Err();
}

// On USB the calculator can only send once the kit has opened the device:
// a screen sent at once is the first thing on the link, and the opening must
// not take it for stale bytes to drain.
TEST_F(CliTest, AScreenSentTheMomentTheCalculatorIsConnectedIsSavedWhole) {
  const std::string port = Attach(Wire::Usb);
  calc->Start({sim::Action::Screen("pattern")});
  auto serve = Run({"serve", "--port", port, "--folder", pc(), "--once"});
  ASSERT_TRUE(calc->WaitFor(20000));
  EXPECT_EQ(serve->Wait(20000), 0) << serve->Out() << serve->Err();
  auto pngs = Pngs(pc());
  ASSERT_EQ(pngs.size(), 1u) << serve->Out() << serve->Err();
  EXPECT_TRUE(IsPng(ReadFile(pngs[0]), 131 + 4, 64 + 4));
}

TEST_P(ServeTest, XModemRequestIsAnsweredWithTheOfferedFile) {
  const std::string port = Attach(GetParam());
  const std::string offered(300, 'q');
  WriteFile(dir / "offer.bin", offered);
  calc->Start({sim::Action::RequestFile(false, calcDir() + "/got.bin")});
  std::string out, err;
  EXPECT_EQ(
      RunToEnd({"serve", "--port", port, "--folder", pc(), "--offer", dir / "offer.bin", "--once"},
               &out, &err),
      0)
      << out << err;
  ASSERT_TRUE(calc->WaitFor(10000));
  EXPECT_TRUE(calc->result().success) << calc->result().summary;
  EXPECT_EQ(ReadFile(calcDir() + "/got.bin").substr(0, offered.size()), offered);
}

TEST_P(ServeTest, XModemRequestWithoutAnOfferIsDeclined) {
  const std::string port = Attach(GetParam());
  calc->Start({sim::Action::RequestFile()});
  auto serve = Run({"serve", "--port", port, "--folder", pc()});
  ASSERT_TRUE(calc->WaitFor(30000));
  EXPECT_FALSE(calc->result().success);
  EXPECT_NE(calc->result().summary.find("declined"), std::string::npos) << calc->result().summary;
  EXPECT_TRUE(serve->WaitForOutput("declined", 5000)) << serve->Out();
  serve->Interrupt();
  EXPECT_EQ(serve->Wait(20000), 0) << serve->Err();
}

// The calculator asked for the offered file and cancelled it after the first
// block: that is not a sent file, so it is told, naming the file, and --once
// ends with 1.
TEST_F(CliTest, AnXModemSendTheCalculatorCancelsIsAFailure) {
  const std::string port = Attach(Wire::Pty);
  WriteFile(dir / "offer.bin", std::string(300, 'q'));
  auto serve =
      Run({"serve", "--port", port, "--folder", pc(), "--offer", dir / "offer.bin", "--once"});
  ASSERT_TRUE(serve->WaitForOutput("Device connected on", 10000)) << serve->Out() << serve->Err();
  // The calculator repeats its start byte until the first block comes.
  sim::Line& line = calc->line();
  std::string block;
  for (int i = 0; i < 30 && block.empty(); ++i) {
    line.Write(std::string(1, '\x15'));
    block = line.Read(1, 300);
  }
  ASSERT_EQ(block, std::string(1, '\x01')) << serve->Out();
  line.Read(131, 2000);
  line.Write("\x18\x18");
  EXPECT_EQ(serve->Wait(20000), 1) << serve->Out() << serve->Err();
  EXPECT_NE(serve->Err().find("The calculator cancelled the transfer of offer.bin"),
            std::string::npos)
      << serve->Err();
}

INSTANTIATE_TEST_SUITE_P(Wires, ServeTest, ::testing::Values(Wire::Pty, Wire::Usb), WireName);

// Screens saved within one second share a name: the later one is numbered
// before its extension and saved like the first, not dropped.
TEST_F(CliTest, AScreenWhoseNameIsTakenIsSavedUnderANumberedName) {
  const std::string port = Attach(Wire::Pty);
  // A screen saved already in each second this test may run in.
  const std::time_t now = std::time(nullptr);
  for (std::time_t t = now - 1; t < now + 120; ++t) {
    char stamp[32];
    std::strftime(stamp, sizeof stamp, "screen-%Y%m%d-%H%M%S.png", std::localtime(&t));
    WriteFile(pc() + "/" + stamp, "an earlier screen");
  }
  auto serve = Run({"serve", "--port", port, "--folder", pc(), "--once"});
  ASSERT_TRUE(serve->WaitForOutput("Device connected on", 10000)) << serve->Out() << serve->Err();
  calc->Start({sim::Action::Screen("pattern")});
  ASSERT_EQ(serve->Wait(20000), 0) << serve->Out() << serve->Err();
  const std::string out = serve->Out();
  const std::string said = "Screen saved as ";
  const size_t at = out.find(said);
  ASSERT_NE(at, std::string::npos) << out;
  const std::string file = out.substr(at + said.size(), out.find('\n', at) - at - said.size());
  EXPECT_EQ(file.substr(file.size() - 6), "-2.png") << file;
  EXPECT_TRUE(IsPng(ReadFile(file), 131 + 4, 64 + 4));  // the default border
  for (const auto& name : FilesIn(pc())) {
    if (pc() + "/" + name != file) {
      EXPECT_EQ(ReadFile(pc() + "/" + name), "an earlier screen") << name;
    }
  }
}

TEST_F(CliTest, ServeWaitsForTheCalculatorAndAgainAfterAnUnplug) {
  auto serve = Run({"serve", "--folder", pc()});
  ASSERT_TRUE(serve->WaitForOutput("Waiting for the calculator on USB", 10000)) << serve->Out();

  WriteFile(calcDir() + "/ONE", "first");
  Attach(Wire::Usb);
  calc->Start({sim::Action::SendFiles({calcDir() + "/ONE"})});
  ASSERT_TRUE(calc->WaitFor(30000));
  EXPECT_TRUE(calc->result().success) << calc->result().summary;

  calc->Unplug();
  ASSERT_TRUE(serve->WaitForOutput("unplugged", 15000)) << serve->Out();
  calc.reset();

  WriteFile(calcDir() + "/TWO", "second");
  Attach(Wire::Usb);
  calc->Start({sim::Action::SendFiles({calcDir() + "/TWO"})});
  ASSERT_TRUE(calc->WaitFor(30000));
  EXPECT_TRUE(calc->result().success) << calc->result().summary;

  serve->Interrupt();
  EXPECT_EQ(serve->Wait(20000), 0) << serve->Err();
  EXPECT_EQ(ReadFile(pc() + "/ONE"), "first");
  EXPECT_EQ(ReadFile(pc() + "/TWO"), "second");
  const std::string out = serve->Out();
  EXPECT_EQ(out.find("Waiting for the calculator"), out.rfind("Waiting for the calculator"))
      << "said more than once while waiting the first time";
}

// Ctrl-C in the middle of a Kermit transfer either way: the message names
// what was cut off, and nothing half-written is left on either side.
struct CutTransfer {
  bool pcSends;
  const char* said;
};

void PrintTo(const CutTransfer& c, std::ostream* out) {
  *out << (c.pcSends ? "the PC sends" : "the PC receives");
}

class ServeCutTest : public CliTest, public ::testing::WithParamInterface<CutTransfer> {};

TEST_P(ServeCutTest, CtrlCDuringATransferSaysWhatWasCutAndWritesNothing) {
  const CutTransfer c = GetParam();
  const std::string port = Attach(Wire::Pty, 9600);  // about 1 KB/s: long enough to interrupt
  const std::string big(40000, 'b');
  if (c.pcSends) {
    WriteFile(pc() + "/BIG.PRG", big);
    calc->Start({sim::Action::GetFile("BIG.PRG", calcDir())});
  } else {
    WriteFile(dir / "BIG.PRG", big);
    calc->Start({sim::Action::SendFiles({dir / "BIG.PRG"})});
  }
  auto serve = Run({"serve", "--port", port, "--folder", pc()});
  // Off a terminal the first progress line comes five seconds in.
  const std::string progress = std::string(c.pcSends ? "Sending" : "Receiving") + " BIG.PRG: ";
  ASSERT_TRUE(serve->WaitForOutput(progress, 30000)) << serve->Out() << serve->Err();
  serve->Interrupt();
  EXPECT_EQ(serve->Wait(10000), 1);
  EXPECT_NE(serve->Err().find(std::string("Interrupted during a transfer: BIG.PRG ") + c.said),
            std::string::npos)
      << serve->Err();
  ASSERT_TRUE(calc->WaitFor(30000));
  EXPECT_FALSE(calc->result().success);
  // Nothing half-written, no temporary left.
  EXPECT_EQ(FilesIn(pc()),
            c.pcSends ? std::vector<std::string>{"BIG.PRG"} : std::vector<std::string>{});
  EXPECT_TRUE(FilesIn(calcDir()).empty());
}

INSTANTIATE_TEST_SUITE_P(
    Directions, ServeCutTest,
    ::testing::Values(CutTransfer{false, "was being received and was not saved"},
                      CutTransfer{true, "was being sent and did not finish"}),
    [](const auto& info) { return std::string(info.param.pcSends ? "PcSends" : "PcReceives"); });

TEST_F(CliTest, CtrlCDuringAScreenDropsItAndEndsWithOne) {
  const std::string port = Attach(Wire::Pty);
  auto serve = Run({"serve", "--port", port, "--folder", pc()});
  ASSERT_TRUE(serve->WaitForOutput("Device connected on", 10000)) << serve->Out() << serve->Err();
  calc->line().Write(std::string(500, '\x80'));  // half a screen dump
  ASSERT_TRUE(serve->WaitForOutput("is sending its screen", 10000)) << serve->Out();
  serve->Interrupt();
  EXPECT_EQ(serve->Wait(10000), 1);
  EXPECT_NE(serve->Err().find("The screen did not arrive whole (interrupted); nothing was saved."),
            std::string::npos)
      << serve->Err();
  EXPECT_EQ(serve->Out().find("Stopped."), std::string::npos) << serve->Out();
  EXPECT_TRUE(FilesIn(pc()).empty());
}

// Ctrl-C once a file has ended, saved or not, cuts nothing off: a plain stop,
// and a failure already told is not told again as an interrupted transfer.
TEST_F(CliTest, CtrlCAfterAFileHasEndedIsAPlainStop) {
  for (const bool saved : {true, false}) {
    SCOPED_TRACE(saved ? "saved" : "not saved");
    std::filesystem::remove_all(pc());
    std::filesystem::create_directory(pc());
    if (!saved)
      std::filesystem::create_directory(pc() + "/ONE");  // a folder where the file would go
    calc.reset();
    const std::string port = Attach(Wire::Pty);
    WriteFile(calcDir() + "/ONE", "first");
    calc->Start({sim::Action::SendFiles({calcDir() + "/ONE"})});
    auto serve = Run({"serve", "--port", port, "--folder", pc()});
    ASSERT_TRUE(calc->WaitFor(30000));
    EXPECT_EQ(calc->result().success, saved) << calc->result().summary;
    serve->Interrupt();
    EXPECT_EQ(serve->Wait(10000), 0) << serve->Err();
    EXPECT_EQ(serve->Err(), "");
    EXPECT_NE(serve->Out().find("Stopped."), std::string::npos) << serve->Out();
    if (saved) {
      EXPECT_EQ(ReadFile(pc() + "/ONE"), "first");
    } else {
      EXPECT_NE(serve->Out().find("ONE was not received into " + pc()), std::string::npos)
          << serve->Out();
    }
  }
}

// A USB-serial adapter seen by a stable name (as udev's /dev/serial/by-id
// links give it), pulled out after a transfer and plugged in again.
TEST_F(CliTest, ServeOnASerialPortThatGoesWaitsForItToComeBack) {
  const std::string byId = dir / "ttyCALC";
  auto plugIn = [&](const std::string& file, const std::string& text) {
    Attach(Wire::Pty);
    std::filesystem::create_symlink(calc->PortName(), byId);
    WriteFile(calcDir() + "/" + file, text);
    calc->Start({sim::Action::SendFiles({calcDir() + "/" + file})});
  };
  plugIn("ONE", "first");
  auto serve = Run({"serve", "--port", byId, "--folder", pc()});
  ASSERT_TRUE(calc->WaitFor(30000));
  EXPECT_TRUE(calc->result().success) << calc->result().summary;

  std::filesystem::remove(byId);
  calc.reset();  // the pty goes away with its calculator
  ASSERT_TRUE(serve->WaitForOutput("has gone", 15000)) << serve->Out() << serve->Err();
  EXPECT_EQ(serve->Wait(0), -1) << "ended instead of waiting: " << serve->Err();

  plugIn("TWO", "second");
  ASSERT_TRUE(calc->WaitFor(30000));
  EXPECT_TRUE(calc->result().success) << calc->result().summary;
  EXPECT_TRUE(serve->WaitForOutput("is back", 5000)) << serve->Out();

  serve->Interrupt();
  EXPECT_EQ(serve->Wait(20000), 0) << serve->Err();
  EXPECT_EQ(ReadFile(pc() + "/ONE"), "first");
  EXPECT_EQ(ReadFile(pc() + "/TWO"), "second");
}

TEST_F(CliTest, ServeOnAPortThatIsNotThereSaysWhich) {
  std::string out, err;
  EXPECT_EQ(RunToEnd({"serve", "--port", "/dev/tessel-no-such-port", "--folder", pc()}, &out, &err),
            1);
  EXPECT_NE(err.find("unable to open communications to: /dev/tessel-no-such-port"),
            std::string::npos)
      << err;
  EXPECT_NE(err.find("Serial ports on this machine"), std::string::npos) << err;
}

}  // namespace
}  // namespace tessel::testing
