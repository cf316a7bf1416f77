#pragma once

// The commands of the program: `kazenoki COMMAND [OPTIONS]` runs one of them without a
// window, for scripts and scheduled jobs. Each command makes the application object it
// needs itself.

// Runs the command that argv[1] names (argc > 1) and returns the exit status: 0 done,
// 1 failed, 2 a bad command line (a short usage is then on standard error).
int RunCommandLine(int argc, char* argv[]);
