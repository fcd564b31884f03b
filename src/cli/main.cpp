/*
 * Entry point: runs the CLI on the standard output and error streams.
 */
#include <iostream>

#include "cli/run_cli.h"

int main(int argc, char** argv) {
  return tessel::cli::RunCliCommandLine(argc, argv, std::cout, std::cerr);
}
