#pragma once
#include "cli/command.h"

namespace tessel::cli {

// Receives one Pakett by wire and saves it under the name carried in its data.
class ReceiveCommand : public Command {
 public:
  CLI::App* Add(CLI::App& app) override;
  int Run(Session& session) override;

 private:
  std::string out_;
  bool yes_ = false;
  double wait_ = 30;
};

}  // namespace tessel::cli
