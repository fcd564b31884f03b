/*
 * Tests how the controller's server opens, reuses, switches and closes a connection to a
 * calculator. A USB device name or a COM name is upper-cased, while a device path keeps its case.
 * Each step is checked through the collected status lines, the port's open and USB flags, and the
 * server's PortName. A name that fails to open raises Error, clears the name and ends with an
 * empty status line. An empty name and OpenForRom both stop a running Kermit server.
 */
#include <gtest/gtest.h>

#include <thread>

#include "controller_fixture.h"
#include "link/port.h"

namespace tessel::testing {
namespace {

using Strings = std::vector<std::string>;

TEST_F(ControllerTest, UsbNameInAnyCaseOpensTheDeviceAndReportsInOrder) {
  Attach(Wire::Usb);
  MakeServer();
  // The typed name is lower-case; it still opens the device under its upper-case name.
  server->Connect("rirar7+");
  EXPECT_EQ(server->PortName(), "RIRAR7+");
  EXPECT_TRUE(IsPortOpen(port));
  EXPECT_TRUE(port.IsUsb);
  EXPECT_EQ(statuses, (Strings{"Opening port: RIRAR7+", "Device connected on RIRAR7+"}));

  statuses.clear();
  // The name upper-cases to the one already open, so Connect does nothing and reports no status.
  server->Connect("Rirar7+");  // the open connection: nothing happens
  EXPECT_TRUE(statuses.empty());
  EXPECT_TRUE(IsPortOpen(port));
}

TEST_F(ControllerTest, DevicePathKeepsItsCase) {
  const std::string path = Attach(Wire::Pty);
  // This makes sure the pty's name is a device path, so the case-keeping rule is what gets tested.
  ASSERT_NE(path.find("/dev/"), std::string::npos);
  MakeServer();
  server->Connect(path);
  EXPECT_EQ(server->PortName(), path);
  EXPECT_TRUE(IsPortOpen(port));
  EXPECT_FALSE(port.IsUsb);
  EXPECT_EQ(statuses, (Strings{"Opening port: " + path, "Device connected on " + path}));
}

// Only the USB device name and COMn names change: "com1" becomes "COM1", while "/dev/..." paths
// and the empty name are returned unchanged.
TEST(ConnectionPortNameTest, UpperCasesOnlyTheUsbDeviceAndComPorts) {
  struct Case {
    const char* typed;
    const char* opened;
  } cases[] = {
      {"rirar7+", "RIRAR7+"},
      {"Rirar7+", "RIRAR7+"},
      {"com1", "COM1"},
      {"Com12", "COM12"},
      {"/dev/ttyUSB0", "/dev/ttyUSB0"},
      {"/dev/pts/3", "/dev/pts/3"},
      {"", ""},
  };
  for (const Case& c : cases) EXPECT_EQ(ConnectionPortName(c.typed), c.opened) << c.typed;
}

TEST_F(ControllerTest, MissingPortRaisesTheErrorWithTheNameAsTyped) {
  MakeServer();
  for (const char* name : {"COM9", "com9", "/dev/tessel-no-such-port"}) {
    statuses.clear();
    try {
      server->Connect(name);
      ADD_FAILURE() << name << " opened";
    } catch (const Error& e) {
      // The message quotes the name as typed, so "com9" stays lower-case here.
      EXPECT_EQ(std::string(e.what()),
                std::string("Error(The connectivity kit is unable to open communications to: ") +
                    name + ")");
    }
    EXPECT_EQ(server->PortName(), "");
    EXPECT_FALSE(IsPortOpen(port));
    // No "Opening port" line is kept for a port that fails; the statuses hold only the empty line
    // that clears it.
    EXPECT_EQ(statuses, (Strings{""})) << name;  // the status line is cleared
  }
}

TEST_F(ControllerTest, AbsentUsbDeviceCannotBeOpened) {
  // With nothing attached, the USB name has no device behind it, so Connect throws and leaves no
  // name.
  MakeServer();  // no calculator listening in the USB folder
  EXPECT_THROW(server->Connect("Rirar7+"), Error);
  EXPECT_EQ(server->PortName(), "");
}

TEST_F(ControllerTest, EmptyNameClosesTheLinkAndStopsTheServerSilently) {
  const std::string path = Attach(Wire::Pty);
  MakeServer();
  server->Connect(path);
  server->SetFolder(dir.path().string());
  server->StartKermitServer();
  ASSERT_NE(server->Kermit(), nullptr);
  // A server started after SetFolder takes that folder.
  EXPECT_EQ(server->Kermit()->Folder(), dir.path().string());

  statuses.clear();
  // An empty name closes the port and stops the Kermit server without any status line.
  server->Connect("");
  EXPECT_EQ(server->Kermit(), nullptr);
  EXPECT_FALSE(IsPortOpen(port));
  EXPECT_EQ(server->PortName(), "");
  EXPECT_TRUE(statuses.empty());
}

TEST_F(ControllerTest, ServerStartedLaterGetsFolderAndHandlers) {
  const std::string path = Attach(Wire::Pty);
  MakeServer();
  server->Connect(path);
  server->SetFolder("/first");
  server->StartKermitServer();
  // A folder set while the server is running is passed on to it, and so is a file picker.
  server->SetFolder("/second");  // reaches the running server too
  EXPECT_EQ(server->Kermit()->Folder(), "/second");
  server->SetFilePicker([](const std::string&, const std::string&) { return std::string("x"); });
  EXPECT_TRUE(static_cast<bool>(server->Kermit()->PickFile));
  server->StopKermitServer();
  EXPECT_EQ(server->Kermit(), nullptr);
  // Stopping twice is allowed; the second call finds no server and does nothing.
  server->StopKermitServer();  // none running: nothing to do
}

TEST_F(ControllerTest, SwitchingConnectionsClosesTheOldOne) {
  const std::string usbName = Attach(Wire::Usb);
  MakeServer();
  server->Connect(usbName);
  ASSERT_TRUE(port.IsUsb);
  sim::VirtualCalculator serial(sim::LinkOptions::SerialPair(0), KitTestTiming());
  statuses.clear();
  // Connecting to the serial port closes the USB one first, and only the new port's two status
  // lines appear.
  server->Connect(serial.PortName());
  EXPECT_FALSE(port.IsUsb);
  EXPECT_EQ(server->PortName(), serial.PortName());
  EXPECT_EQ(statuses.size(), 2u);
  // This closes the link before the local serial calculator is destroyed at the end of scope.
  server->Connect("");
}

TEST_F(ControllerTest, OpenForRomReopensTheSameConnectionAndStopsTheServer) {
  Attach(Wire::Usb);
  MakeServer();
  server->Connect("Rirar7+");
  server->StartKermitServer();
  statuses.clear();
  // Reopening the same device, even typed in another case, stops the Kermit server and reports
  // "Opening Comm" rather than "Opening port".
  EXPECT_TRUE(server->OpenForRom("rirar7+"));
  EXPECT_EQ(server->Kermit(), nullptr);
  EXPECT_TRUE(IsPortOpen(port));
  EXPECT_EQ(server->PortName(), "RIRAR7+");
  EXPECT_EQ(statuses, (Strings{"Opening Comm RIRAR7+", "Device connected on RIRAR7+"}));
}

TEST_F(ControllerTest, OpenForRomOnMissingPortRaisesAndClearsTheName) {
  MakeServer();
  try {
    server->OpenForRom("com9");
    ADD_FAILURE() << "opened";
  } catch (const Error& e) {
    EXPECT_STREQ(e.what(), "Error(The connectivity kit is unable to open communications to: com9)");
  }
  EXPECT_EQ(server->PortName(), "");
  EXPECT_FALSE(IsPortOpen(port));
  // The status shows the upper-cased "COM9" and is then cleared, while the error keeps "com9" as
  // typed.
  EXPECT_EQ(statuses, (Strings{"Opening Comm COM9", ""}));
}

}  // namespace
}  // namespace tessel::testing
