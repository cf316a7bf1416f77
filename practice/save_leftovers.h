#pragma once

#include <QString>

// Removes from dataFolder (ending with "/") what writes cut off by a crash left behind: the
// temporary files of the program's atomic writes (WriteFileAtomically, over QSaveFile),
// which Qt names after the file written, a dot and six letters: "20261215.kyd.BPRmpJ".
// Only regular files so named after a file the program writes there are removed: a day
// file (its day key and ".kyd" in any letter case), "Setting.ini", "Print.htm", and
// "Hitting.bmp" in "Print.files/". Nothing else is touched. For the start-up, while the
// record's lock is held, so that no other copy is writing.
void RemoveSaveLeftovers(const QString& dataFolder);
