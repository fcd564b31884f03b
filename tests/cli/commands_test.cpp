/*
 * Runs tessel-cli as a separate process against a simulated calculator and checks its exit
 * statuses, saved files and messages. Attach connects the simulator on a pty or USB and gives the
 * port passed to --port, calc drives the calculator's side, Run starts a command and RunToEnd runs
 * one to its end. Where the command must prompt before the calculator acts, the test waits for the
 * prompt and only then starts the calculator. The flash-interrupt tests play the loader themselves
 * on a bare pty pair, so they decide how fast the image is taken.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <csignal>

#include "cli_fixture.h"
#include "link/usb_device.h"
#include "support/version.h"
#include "testlib/pty_pair.h"

namespace tessel::testing {
namespace {

// The instantiation below runs each TEST_P once over a pty and once over USB.
class CommandTest : public CliTest, public ::testing::WithParamInterface<Wire> {};

// What the loader receives: the image's length, 4 bytes little-endian, then the image.
std::string RomStreamOf(const std::string& image) {
  std::string stream;
  // The length goes out low byte first, so a 6000-byte image (0x1770) is preceded by 0x70 0x17
  // 0x00 0x00.
  for (int i = 0; i < 4; ++i) stream += static_cast<char>((image.size() >> (8 * i)) & 0xFF);
  return stream + image;
}

// A Pakett whose ninth byte gives the length of the name that follows.
std::string PakettNamed(const std::string& name) {
  std::string data = "PAKETT01";
  // The length is one byte, so only names shorter than 256 bytes are encoded as given; 200 filler
  // bytes follow the name.
  data += static_cast<char>(name.size());
  data += name;
  data += std::string(200, 'p');
  return data;
}

// "../../evil" must not leave the output folder. The test expects one file, "_._.._evil", inside
// pc() and nothing named evil beside the test's folder. Only the first pakett.size() bytes of the
// saved file are compared, so the file may carry more after them.
TEST_P(CommandTest, ReceiveSavesUnderAHostileNameOnlyInsideTheFolder) {
  const std::string port = Attach(GetParam());
  const std::string pakett = PakettNamed("../../evil");
  WriteFile(dir / "pakett.bin", pakett);
  calc->Start({sim::Action::SendPakett(dir / "pakett.bin")});
  std::string out, err;
  ASSERT_EQ(RunToEnd({"receive", "--port", port, "--out", pc()}, &out, &err), 0) << out << err;
  ASSERT_EQ(FilesIn(pc()), std::vector<std::string>{"_._.._evil"});
  EXPECT_EQ(ReadFile(pc() + "/_._.._evil").substr(0, pakett.size()), pakett);
  EXPECT_FALSE(std::filesystem::exists(dir.path().parent_path() / "evil"));
  EXPECT_NE(out.find("Copying (Send by wire)"), std::string::npos) << out;
}

// The existing PROG.PAK keeps its content, the new one gets "-2" before ".PAK", and the command's
// output names that path.
TEST_F(CliTest, ASecondPakettOfTheSameNameIsNumberedBeforeItsExtension) {
  const std::string port = Attach(Wire::Pty);
  WriteFile(pc() + "/PROG.PAK", "the first one");
  WriteFile(dir / "pakett.bin", PakettNamed("PROG.PAK"));
  calc->Start({sim::Action::SendPakett(dir / "pakett.bin")});
  std::string out, err;
  ASSERT_EQ(RunToEnd({"receive", "--port", port, "--out", pc()}, &out, &err), 0) << out << err;
  EXPECT_EQ(FilesIn(pc()), (std::vector<std::string>{"PROG-2.PAK", "PROG.PAK"}));
  EXPECT_EQ(ReadFile(pc() + "/PROG.PAK"), "the first one");
  EXPECT_NE(out.find("saved as " + pc() + "/PROG-2.PAK"), std::string::npos) << out;
}

// An empty file goes out as an EOT alone, which the sender repeats while it
// is refused: nothing was received, and nothing is saved.
TEST_F(CliTest, AReceiveWithoutAnyBlockFailsAndSavesNothing) {
  const std::string port = Attach(Wire::Pty);
  WriteFile(dir / "empty.bin", "");
  calc->Start({sim::Action::SendPakett(dir / "empty.bin")});
  std::string out, err;
  // Status 1 marks a failed transfer, apart from the 2 that usage errors give below.
  EXPECT_EQ(RunToEnd({"receive", "--port", port, "--out", pc()}, &out, &err), 1) << out << err;
  EXPECT_NE(err.find("The Pakett was not received: The calculator ended the send without any data"),
            std::string::npos)
      << err;
  EXPECT_TRUE(FilesIn(pc()).empty());
}

TEST_P(CommandTest, FlashSendsTheImage) {
  const std::string port = Attach(GetParam());
  std::string image(6000, '\0');
  // Each byte is i * 7 cut to a char, so neighbouring bytes differ and a dropped or shifted byte
  // changes the comparison.
  for (size_t i = 0; i < image.size(); ++i) image[i] = static_cast<char>(i * 7);
  WriteFile(dir / "os.bin", image);
  calc->Start({sim::Action::RomLoader()});
  std::string out, err;
  ASSERT_EQ(RunToEnd({"flash", "--port", port, "--yes", dir / "os.bin"}, &out, &err), 0)
      << out << err;
  // The command's exit alone does not show delivery, so the simulator's result is awaited and must
  // equal the image exactly.
  ASSERT_TRUE(calc->WaitFor(10000));
  EXPECT_EQ(calc->result().data, image);
  EXPECT_NE(out.find("Opening Comm"), std::string::npos) << out;
}

TEST_P(CommandTest, CaptureSavesBmpWithTheBorder) {
  const std::string port = Attach(GetParam());
  auto capture = Run({"capture", "--port", port, "--out", pc() + "/shot.bmp", "--border", "0"});
  // The calculator's user presses ON and 1 when told to.
  ASSERT_TRUE(capture->WaitForOutput("Press ON and 1", 10000)) << capture->Err();
  calc->Start({sim::Action::Screen("pattern")});
  ASSERT_EQ(capture->Wait(15000), 0) << capture->Out() << capture->Err();
  const std::string bmp = ReadFile(pc() + "/shot.bmp");
  // 26 bytes reach past the height field at offsets 22 to 25, so both reads below are in range;
  // offsets 18 and 22 hold the low bytes of the width and height in the BMP header.
  ASSERT_GT(bmp.size(), 26u);
  EXPECT_EQ(bmp.substr(0, 2), "BM");
  EXPECT_EQ(static_cast<unsigned char>(bmp[18]), 131);  // width, low byte
  EXPECT_EQ(static_cast<unsigned char>(bmp[22]), 64);   // height
}

// WireName gives each Wire's suffix in the test names.
INSTANTIATE_TEST_SUITE_P(Wires, CommandTest, ::testing::Values(Wire::Pty, Wire::Usb), WireName);

// --json on the commands that transfer one thing: its event, or its
// failure, as the one line of standard output.
TEST_F(CliTest, CommandsWithJsonWriteTheirEventAsOneObject) {
  WriteFile(dir / "pakett.bin", PakettNamed("PROG.PAK"));
  WriteFile(dir / "empty.bin", "");
  WriteFile(dir / "os.bin", std::string(6000, 'o'));
  const struct Case {
    const char* name;
    std::vector<std::string> args;
    sim::Action calculator;
    bool whenAsked;  // the calculator acts once the command has said what to do
    int status;
    std::string event;  // what the event begins with
  } cases[] = {
      {"receive",
       {"receive", "--out", pc()},
       sim::Action::SendPakett(dir / "pakett.bin"),
       false,
       0,
       "received\t" + pc() + "/PROG.PAK\t"},
      {"capture",
       {"capture", "--out", pc() + "/shot.png"},
       sim::Action::Screen("pattern"),
       true,
       0,
       "screen\t" + pc() + "/shot.png\t\t"},
      {"flash",
       {"flash", "--yes", dir / "os.bin"},
       sim::Action::RomLoader(),
       false,
       0,
       "sent\t" + dir / "os.bin" + "\t6000\t"},
      {"receive of nothing",
       {"receive", "--out", pc()},
       sim::Action::SendPakett(dir / "empty.bin"),
       false,
       1,
       "failed\t\t\tThe Pakett was not received: The calculator ended the send without any "
       "data"},
  };
  // Each case drops the previous calculator and attaches a new one on a fresh pty, then appends
  // --json and that port to its arguments. The expected prefixes read as tab-separated fields:
  // event, path, bytes, reason. A field an event lacks is left empty, as in "failed\t\t\t...".
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    calc.reset();
    std::vector<std::string> args = c.args;
    args.insert(args.end(), {"--json", "--port", Attach(Wire::Pty)});
    if (!c.whenAsked)
      calc->Start({c.calculator});
    auto command = Run(args);
    if (c.whenAsked) {
      // With --json the prompt is looked for on standard error, since standard output carries only
      // the JSON line.
      ASSERT_TRUE(command->WaitForError("Press ON and 1", 10000)) << command->Err();
      calc->Start({c.calculator});
    }
    EXPECT_EQ(command->Wait(30000), c.status) << command->Out() << command->Err();
    const std::vector<std::string> events = JsonEventsOf(command->Out(), dir.path());
    ASSERT_EQ(events.size(), 1u) << command->Out();
    // rfind(c.event, 0) == 0 checks that the event begins with the expected text.
    EXPECT_EQ(events[0].rfind(c.event, 0), 0u) << events[0];
  }
}

TEST_F(CliTest, CaptureCountsScreensAndNumbersTheFiles) {
  const std::string port = Attach(Wire::Pty);
  // With --count 2 the second screen is saved as s-2.png, numbered before the extension as a
  // second received Pakett is.
  auto capture = Run({"capture", "--port", port, "--out", pc() + "/s.png", "--count", "2"});
  ASSERT_TRUE(capture->WaitForOutput("Press ON and 1", 10000)) << capture->Err();
  // The screen is sent on the calculator's line from this thread, so the loop below can send one
  // again.
  sim::RunAction(calc->line(), sim::Action::Screen("pattern"), CliTiming());
  ASSERT_TRUE(capture->WaitForOutput("Screen 1 saved", 10000)) << capture->Out() << capture->Err();
  // The link is opened afresh between screens, which drops what arrives
  // meanwhile: like a user, press ON and 1 again until it is taken.
  for (int attempt = 0; attempt < 5 && !capture->WaitForOutput("Screen 2 saved", 0); ++attempt) {
    sim::RunAction(calc->line(), sim::Action::Screen("banded"), CliTiming());
    capture->WaitForOutput("Screen 2 saved", 3000);
  }
  EXPECT_EQ(capture->Wait(15000), 0) << capture->Out() << capture->Err();
  EXPECT_EQ(FilesIn(pc()), (std::vector<std::string>{"s-2.png", "s.png"}));
}

TEST_F(CliTest, CtrlCWhileWaitingForAPakettCancelsIt) {
  const std::string port = Attach(Wire::Pty);  // the calculator never sends
  auto receive = Run({"receive", "--port", port, "--out", pc()});
  // The interrupt is sent only once the command says it is waiting, so the SIGINT lands while it
  // waits for data and not during start-up.
  ASSERT_TRUE(receive->WaitForOutput("Copying (Send by wire)", 10000)) << receive->Err();
  receive->Interrupt();
  // Status 1 and not 128 + SIGINT: the command catches the signal and exits by itself.
  EXPECT_EQ(receive->Wait(10000), 1);
  EXPECT_NE(receive->Err().find("Interrupted"), std::string::npos) << receive->Err();
  EXPECT_TRUE(FilesIn(pc()).empty());
}

TEST_F(CliTest, CtrlCDuringAReceiveCancelsItAndSavesNothing) {
  const std::string port = Attach(Wire::Pty, 9600);  // about 1 KB/s: long enough to interrupt
  // Some 20 s: its first progress line comes five seconds in.
  WriteFile(dir / "pakett.bin", PakettNamed("GAME") + std::string(20000, 'g'));
  calc->Start({sim::Action::SendPakett(dir / "pakett.bin")});
  auto receive = Run({"receive", "--port", port, "--out", pc()});
  // "bytes" first appears in the progress line, so the interrupt falls in the middle of the
  // transfer.
  ASSERT_TRUE(receive->WaitForOutput("bytes", 15000)) << receive->Out() << receive->Err();
  receive->Interrupt();
  EXPECT_EQ(receive->Wait(10000), 1);
  EXPECT_NE(receive->Err().find("Interrupted: the receive was cancelled and nothing was saved"),
            std::string::npos)
      << receive->Err();
  EXPECT_TRUE(FilesIn(pc()).empty());
  // The calculator's side must see the cancel too: its send ends unsuccessfully, with the PC's
  // cancel as the reason.
  ASSERT_TRUE(calc->WaitFor(15000));
  EXPECT_FALSE(calc->result().success);
  EXPECT_NE(calc->result().summary.find("the PC cancelled the transfer"), std::string::npos)
      << calc->result().summary;
}

// A flash interrupted once its progress shows. The loader is played by the
// test on a bare pty, which takes the image only as fast as the test reads
// it, as a serial cable paces the kit's writes.
struct FlashInterrupt {
  // How many times Ctrl-C is sent: 1 or 2.
  int ctrlCs;
  int status;       // 128 + SIGINT: ended by the signal
  bool imageWhole;  // the loader got the whole image
};

// Lets gtest show a case as "1 Ctrl-C" in its messages instead of the struct's raw bytes.
void PrintTo(const FlashInterrupt& c, std::ostream* out) {
  *out << c.ctrlCs << " Ctrl-C";
}

class FlashInterruptTest : public CliTest, public ::testing::WithParamInterface<FlashInterrupt> {};

TEST_P(FlashInterruptTest, OneCtrlCOnlyExplainsASecondEndsTheFlash) {
  const FlashInterrupt c = GetParam();
  PtyPair cable;
  std::string image(256 * 1024, '\0');
  // i * 13 plus i / 256 makes consecutive 256-byte blocks differ, so a misplaced chunk fails the
  // prefix comparison below.
  for (size_t i = 0; i < image.size(); ++i) image[i] = static_cast<char>(i * 13 + i / 256);
  WriteFile(dir / "os.bin", image);
  auto flash = Run({"flash", "--port", cable.slaveName(), "--yes", dir / "os.bin"});

  // The kit fills the line's buffer; a little more is taken, so the image is
  // on its way, then the kit waits for the loader.
  std::string got;
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
  // Takes up to 4 KB at a time, waiting up to 100 ms for each read, until 16 KB have arrived; the
  // test fails if the 20 s deadline passes first.
  while (got.size() < 16 * 1024) {
    ASSERT_LT(std::chrono::steady_clock::now(), deadline) << flash->Out() << flash->Err();
    got += cable.Read(4096, 100);
  }
  // The first Ctrl-C must only print the warning while the image keeps going.
  flash->Interrupt();
  ASSERT_TRUE(flash->WaitForOutput("cannot be stopped safely; press Ctrl-C again", 5000))
      << flash->Out() << flash->Err();
  if (c.ctrlCs == 2)
    flash->Interrupt();
  int status = -1;
  // Keeps draining the pty so the kit's writes are not held up, and polls Wait(0) until the
  // command exits or 10 s past the first deadline.
  while (status == -1 && std::chrono::steady_clock::now() < deadline + std::chrono::seconds(10)) {
    got += cable.Read(64 * 1024, 100);
    status = flash->Wait(0);
  }
  // Bytes written just before the exit may still be in the pty; they are read so the comparisons
  // below see them.
  got += cable.ReadAvailable();
  EXPECT_EQ(status, c.status) << flash->Out() << flash->Err();
  const std::string stream = RomStreamOf(image);
  // What the loader takes is the length-prefixed stream, not the bare image.
  EXPECT_EQ(got == stream, c.imageWhole) << got.size() << " of " << stream.size() << " bytes";
  // Whole or cut short, what arrived must be a prefix of the stream.
  EXPECT_EQ(stream.compare(0, got.size(), got), 0) << "what arrived differs from the image";
  if (c.imageWhole) {
    EXPECT_NE(flash->Out().find("was sent"), std::string::npos) << flash->Out();
  }
}

// Once: status 0 and the whole image. Twice: 128 + SIGINT, which is how Wait reports a death by
// signal, with only part of the image.
INSTANTIATE_TEST_SUITE_P(Interrupts, FlashInterruptTest,
                         ::testing::Values(FlashInterrupt{1, 0, true},
                                           FlashInterrupt{2, 128 + SIGINT, false}),
                         [](const auto& info) {
                           return std::string(info.param.ctrlCs == 1 ? "Once" : "Twice");
                         });

TEST_F(CliTest, CtrlCDuringACaptureDropsThePartialScreen) {
  const std::string port = Attach(Wire::Pty);
  auto capture = Run({"capture", "--port", port, "--out", pc() + "/s.png"});
  ASSERT_TRUE(capture->WaitForOutput("Press ON and 1", 10000)) << capture->Err();
  // Partial screen data arrives first, so the capture is mid-screen when interrupted; it must
  // report 0 of 1 screens and leave no file.
  calc->line().Write(std::string(500, '\x80'));  // half a dump
  capture->Interrupt();
  EXPECT_EQ(capture->Wait(10000), 1);
  EXPECT_NE(capture->Err().find("Interrupted after 0 of 1"), std::string::npos) << capture->Err();
  EXPECT_TRUE(FilesIn(pc()).empty());
}

TEST_F(CliTest, UsageErrorsExitWithTwoAndHelpOrVersionWithZero) {
  // No calculator is attached here, so each case must fail on its arguments with status 2.
  const std::vector<std::vector<std::string>> cases = {
      {},
      {"serve", "--no-such-option"},
      {"capture", "--out", "picture.jpg"},
      {"capture", "--border", "9"},
      {"flash", "/no/such/image.bin"},
      {"receive", "--usb-id", "calculator"},
  };
  for (const auto& args : cases) {
    std::string out, err;
    EXPECT_EQ(RunToEnd(args, &out, &err), 2) << (args.empty() ? "" : args[0]) << out << err;
  }
  // Help and version go to standard output with status 0; "serve --version" checks that --version
  // is also honoured after a command.
  const struct {
    std::vector<std::string> args;
    std::string says;
  } answers[] = {
      {{"receive", "--help"}, "--out"},
      {{"--help"}, "present"},
      {{"--version"}, std::string("tessel-cli ") + kVersion + "\n"},
      {{"serve", "--version"}, std::string("tessel-cli ") + kVersion + "\n"},
  };
  for (const auto& a : answers) {
    std::string out;
    EXPECT_EQ(RunToEnd(a.args, &out), 0) << a.args[0];
    EXPECT_NE(out.find(a.says), std::string::npos) << a.args[0] << "\n" << out;
  }
}

// present exits with 0 only while a calculator is on USB: 1 before Attach, 0 after it, and 1 again
// after Unplug.
TEST_F(CliTest, PresentTellsWhetherACalculatorIsOnUsb) {
  std::string out;
  EXPECT_EQ(RunToEnd({"present"}, &out), 1) << out;
  Attach(Wire::Usb);
  EXPECT_EQ(RunToEnd({"present"}, &out), 0) << out;
  EXPECT_NE(out.find("A calculator is plugged in on USB."), std::string::npos) << out;
  calc->Unplug();
  EXPECT_EQ(RunToEnd({"present"}, &out), 1) << out;
  EXPECT_NE(out.find("No calculator is plugged in on USB"), std::string::npos) << out;
}

TEST_F(CliTest, NoCalculatorOnUsbNamesTheUdevRule) {
  std::string out, err;
  // Nothing is attached here, so receive finds no calculator on USB and exits with 1.
  EXPECT_EQ(RunToEnd({"receive", "--wait", "0"}, &out, &err), 1);
  // The rule is named whether it is installed here (plug in again) or not (how to install it).
  EXPECT_NE(err.find(kUdevRuleName), std::string::npos) << err;
}

TEST_F(CliTest, FlashWithoutATerminalNeedsYes) {
  WriteFile(dir / "os.bin", "image");
  std::string out, err;
  // flash does not ask here: it still prints the instructions on standard output, then exits with
  // 1 and names --yes on standard error.
  EXPECT_EQ(RunToEnd({"flash", dir / "os.bin"}, &out, &err), 1);
  EXPECT_NE(out.find("Hold + and -"), std::string::npos) << out;
  EXPECT_NE(err.find("--yes"), std::string::npos) << err;
}

}  // namespace
}  // namespace tessel::testing
