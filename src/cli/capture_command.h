#pragma once
#include "cli/command.h"

namespace tessel::cli {

// Receives screen dumps (ON and 1 on the calculator) and saves them as pictures.
class CaptureCommand : public Command {
 public:
  CLI::App* Add(CLI::App& app) override;
  int Run(Session& session) override;

 private:
  std::string out_ = "screen.png";
  int border_ = 1;
  int count_ = 1;
  double wait_ = 30;
};

// The file for the n-th picture (from 1): the name itself, then name-2.ext, ...
std::string NumberedFileName(const std::string& fileName, int n);

}  // namespace tessel::cli
