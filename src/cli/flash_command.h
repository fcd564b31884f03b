#pragma once
#include "cli/command.h"

namespace tessel::cli {

// Downloads an operating-system image into a calculator in its loading mode.
class FlashCommand : public Command {
 public:
  CLI::App* Add(CLI::App& app) override;
  int Run(Session& session) override;

 private:
  std::string image_;
  bool yes_ = false;
  double wait_ = 30;
};

}  // namespace tessel::cli
