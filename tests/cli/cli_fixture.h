#pragma once
// tessel-cli against the virtual calculator on a pty or the socket USB device.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "cli_process.h"
#include "sim/line.h"
#include "sim/virtual_calculator.h"
#include "testlib/temp_dir.h"

namespace tessel::testing {

enum class Wire { Pty, Usb };

inline std::string WireName(const ::testing::TestParamInfo<Wire>& info) {
  return info.param == Wire::Pty ? "Pty" : "Usb";
}

inline sim::Timing CliTiming() {
  sim::Timing t;
  t.startWaitMs = 20000;
  t.packetTimeoutMs = 1000;  // a first packet drained by the kit's open is sent again soon
  t.xmodemReplyMs = 3000;
  t.startByteEveryMs = 300;
  t.romQuietMs = 1500;
  return t;
}

inline void WriteFile(const std::string& path, const std::string& bytes) {
  std::ofstream(path, std::ios::binary) << bytes;
}

inline std::string ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

inline std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

// The events of --json as a script reads them, through jq: one line per
// event, "event<TAB>path<TAB>bytes<TAB>reason" (empty where the event has
// none). Fails the test when a line is not one JSON object or its size is
// not a number.
inline std::vector<std::string> JsonEventsOf(const std::string& output, const std::string& folder) {
  const std::string file = folder + "/events.jsonl";
  std::ofstream(file, std::ios::binary) << output;
  CliProcess jq({"jq", "-R", "-r",
                 "fromjson"
                 " | if type != \"object\" then error(\"not an object\") else . end"
                 " | if has(\"bytes\") and (.bytes | type) != \"number\""
                 " then error(\"bytes is not a number\") else . end"
                 " | [.event, .path // \"\", (.bytes // \"\" | tostring), .reason // \"\"]"
                 " | @tsv",
                 file},
                std::vector<std::string>{});
  const int status = jq.Wait(10000);
  EXPECT_EQ(status, 0) << "jq (tools/setup-debian test installs it) says: " << jq.Err() << "\n"
                       << output;
  return Lines(jq.Out());
}

inline std::vector<std::string> FilesIn(const std::string& folder) {
  std::vector<std::string> names;
  for (const auto& e : std::filesystem::directory_iterator(folder))
    names.push_back(e.path().filename().string());
  std::sort(names.begin(), names.end());
  return names;
}

class CliTest : public ::testing::Test {
 protected:
  CliTest() {
    std::filesystem::create_directory(usbRoot());
    std::filesystem::create_directory(pc());
    std::filesystem::create_directory(calcDir());
  }

  // The calculator on the wire; returns the --port value for the kit.
  std::string Attach(Wire wire, int baud = 0) {
    sim::LinkOptions options =
        wire == Wire::Usb ? sim::LinkOptions::Usb(usbRoot()) : sim::LinkOptions::SerialPair(baud);
    calc = std::make_unique<sim::VirtualCalculator>(options, CliTiming());
    return wire == Wire::Usb ? "Rirar7+" : calc->PortName();
  }

  // With `outputFile`, its standard output goes to that file.
  std::unique_ptr<CliProcess> Run(const std::vector<std::string>& args,
                                  const std::string& outputFile = {}) {
    return std::make_unique<CliProcess>(args, usbRoot(), outputFile);
  }

  // Runs to the end; the exit status.
  int RunToEnd(const std::vector<std::string>& args, std::string* out = nullptr,
               std::string* err = nullptr, int timeoutMs = 60000) {
    auto p = Run(args);
    int status = p->Wait(timeoutMs);
    if (out)
      *out = p->Out();
    if (err)
      *err = p->Err();
    return status;
  }

  std::string usbRoot() const { return dir / "usb"; }
  std::string pc() const { return dir / "pc"; }
  std::string calcDir() const { return dir / "calc"; }

  TempDir dir;
  std::unique_ptr<sim::VirtualCalculator> calc;
};

}  // namespace tessel::testing
