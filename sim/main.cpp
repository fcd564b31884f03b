/*
 * Hands the arguments to the simulator's command-line runner and returns its status.
 */
#include "sim/command_line.h"

int main(int argc, char** argv) {
  return tessel::sim::RunSimCommandLine(argc, argv);
}
