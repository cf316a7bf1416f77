#pragma once

// kazenoki backup [--data DIR] [-o FILE]
//
// Saves the record (its day files and Setting.ini) as one zip archive: at FILE, or as a new
// archive in the record's backups folder, which the rotation then keeps to the last 7
// daily, 5 weekly and 12 monthly archives. Prints the archive's path. Day files that cannot
// be read are left out and named on standard error.
// Exit status: 0 done; 1 the data folder cannot be read or the archive cannot be written
// (the message on standard error); 2 a bad option (a short usage on standard error).
int RunBackupCommand(int argc, char* argv[]);
