#pragma once
#include "cli/command.h"

namespace tessel::cli {

// Says whether a calculator is plugged in on USB, as the kit finds one: for
// scripts, by the exit status.
class PresentCommand : public Command {
 public:
  CLI::App* Add(CLI::App& app) override;
  int Run(Session& session) override;
};

}  // namespace tessel::cli
