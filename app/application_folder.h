#pragma once

#include <QString>

// The application folder, ending with "/": the folder whose data/ holds the record, with
// Setting.ini and the print views. A program that finds a data/ folder beside itself keeps
// using it (a portable copy, or the copy that ./run installs); otherwise, as when installed
// in /usr/bin, it is the program's folder in the user's data home, $XDG_DATA_HOME/kazenoki/
// (~/.local/share/kazenoki/ by default, the folder where ./run installs the program).
// Needs the application object.
QString ApplicationFolder();
