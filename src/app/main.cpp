/*
 * Hands the command line to RunTessel and returns its exit status.
 */
#include "ui/application.h"

int main(int argc, char** argv) {
  return tessel::RunTessel(argc, argv);
}
