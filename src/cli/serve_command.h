#pragma once
#include "cli/command.h"

namespace tessel::cli {

// Serves the calculator until interrupted: the Kermit server in a folder,
// screen dumps saved as pictures, XModem file requests answered with one file.
// Waits for the calculator as the main window's poll does.
class ServeCommand : public Command {
 public:
  CLI::App* Add(CLI::App& app) override;
  int Run(Session& session) override;

 private:
  class Loop;

  std::string folder_ = ".";
  std::string offer_;
  int border_ = 1;
  bool once_ = false;
  bool noTrash_ = false;
};

}  // namespace tessel::cli
