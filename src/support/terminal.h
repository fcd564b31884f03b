#pragma once
// The standard streams as a command-line program needs them, on POSIX and
// Windows alike.

namespace tessel::terminal {

bool StdinIsTerminal();
bool StdoutIsTerminal();
// The width of the terminal the standard output shows on, in columns; 0 when
// it is not a terminal or does not say.
int StdoutColumns();

// One byte typed or piped in within waitMs: 1 with `c` set, 0 when none came,
// -1 at the end of the input or on an error. A key typed at a terminal counts
// once its line is complete (Enter gives '\n').
int ReadStdinByte(char& c, int waitMs);

// Ctrl-C (and a request to terminate) calls `handler` instead of ending the
// program, every time; nullptr gives the default back.
void OnInterrupt(void (*handler)(int));

}  // namespace tessel::terminal
