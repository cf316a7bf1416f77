#pragma once

// kazenoki restore FILE [--data DIR] [--dry-run]
//
// Puts the record back from a backup archive: each of its day files and its Setting.ini
// goes back into the data folder; the folder's days that the archive lacks stay. First it
// prints a line for each file of the record, "add NAME", "change NAME" or "leave NAME";
// then, unless --dry-run, it backs up the record as it is (so that the restore can be
// undone, as standard error says) and writes the files. Refused while a window has the
// record open, and for an archive holding anything else than a record's files.
// Exit status: 0 done; 1 refused, or the archive cannot be read or the record written (the
// message on standard error); 2 a bad option (a short usage on standard error).
int RunRestoreCommand(int argc, char* argv[]);
