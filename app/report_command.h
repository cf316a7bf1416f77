#pragma once

// kazenoki report [--data DIR] [--from YYYY-MM-DD] [--to YYYY-MM-DD] -o FILE.htm
//
// Writes the period report at FILE.htm, with its companion folder, as the page's button
// does. Runs on the offscreen platform whatever the environment says, so it needs no
// display. The data folder and the period as for `kazenoki stats`. Day files that cannot
// be read are left out and named on standard error.
// Exit status: 0 done; 1 the data folder cannot be read or the report cannot be written
// (the message on standard error); 2 a bad option or date (a short usage on standard
// error).
int RunReportCommand(int argc, char* argv[]);
