#pragma once

#include <QString>

// Clears from dataFolder (ending with "/") what writes cut off by a crash left behind: the
// temporary files of the program's atomic writes (AtomicFile) of the files it writes there
// (WrittenFileAt). Such a file of a day file or of Setting.ini may hold the newest entries,
// written whole but never renamed: it goes to the trash, from where the user can restore
// it. One of a report or its pictures, which are made again, is deleted. Nothing else is
// touched, neither another name nor a folder or a link so named. For the start-up, while
// the record's lock is held, so that no other copy is writing.
void RemoveSaveLeftovers(const QString& dataFolder);
