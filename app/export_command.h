#pragma once

// kazenoki export --csv arrows|days [--data DIR] [--from YYYY-MM-DD] [--to YYYY-MM-DD]
//                 -o FILE
//
// Writes the CSV of a period (矢ごと or 日ごと) at FILE, as the page's button does; needs no
// display. The data folder and the period as for `kazenoki stats`. Day files that cannot
// be read are left out and named on standard error.
// Exit status: 0 done; 1 the data folder cannot be read or FILE cannot be written (the
// message on standard error); 2 a bad option or date (a short usage on standard error).
int RunExportCommand(int argc, char* argv[]);
