#pragma once

// kazenoki club --club DIR [--from YYYY-MM-DD] [--to YYYY-MM-DD] (--json | --csv -o FILE)
//
// The figures of a club's period, needing no display: --json prints one JSON object,
// {"members": [{"name": …, every key of `kazenoki stats`}, …], "club": {the same keys}}, the
// members in the club's order, each one's figures exactly as `kazenoki stats --data` prints
// them for the member's folder; the club's are those of all members' arrows and positions
// together, its days the dates on which any member practised, its period from the first to
// the last day of any member. --csv writes the club's table to FILE (ClubCsvBytes).
// Exit status: 0 done; 1 the club folder or a member's folder cannot be read, or FILE not
// written (the message on standard error); 2 a bad option or date (a short usage).
int RunClubCommand(int argc, char* argv[]);
