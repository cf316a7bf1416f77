#pragma once

// kazenoki check [--data DIR]
//
// Looks the record over, as fsck does a disk: prints a line for each conflict copy that a
// synchronising tool left ("NAME: conflict copy of YYYY-MM-DD"), each day file that cannot
// be read ("NAME: the reason") and each leftover of a write that was cut off
// ("NAME: leftover of a cut-off write", its path within the data folder). Reads every day file
// whole. Exit status: 0 nothing found; 1 something found, or the data folder cannot be listed (the
// message on standard error); 2 a bad option (a short usage on standard error).
int RunCheckCommand(int argc, char* argv[]);
