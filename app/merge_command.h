#pragma once

// kazenoki merge [--data DIR]
//
// Merges each conflict copy that a synchronising tool left into its day's file, where the
// two versions agree on every arrow that both entered: an arrow entered in one only is
// taken, both comments are kept. The copy then goes to the desktop's trash, and a line says
// so ("NAME: merged into DAYFILE"). A copy where an arrow differs is left for the window,
// where the user picks, and named ("NAME: arrows 3, 7 differ: open the day in the window").
// Exit status: 0 no copy is left; 1 a copy is left, or one cannot be read or merged (the
// message on standard error); 2 a bad option (a short usage on standard error).
int RunMergeCommand(int argc, char* argv[]);
