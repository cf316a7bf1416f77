#pragma once

// kazenoki stats [--data DIR] [--from YYYY-MM-DD] [--to YYYY-MM-DD] --json
//
// Prints the figures of a period as one JSON object on standard output; needs no display.
// The data folder is data/ beside the program unless --data names another. A bound not
// given is the first or the last recorded day (and never crosses the other bound); with
// no recorded day at all, from and to are null and every figure is empty.
// Exit status: 0 done; 1 the data folder cannot be read (the system's message on standard
// error); 2 a bad option or date (a short usage on standard error).
int RunStatsCommand(int argc, char* argv[]);
