#pragma once

#include <QString>
#include <functional>
#include <vector>

#include "practice/written_files.h"

class FolderEntry;

// Hears every entry of the data folder itself as the sweep lists it, so that the one
// listing of a folder of thousands of days serves another look at it too.
using DataFolderVisit = std::function<void(const FolderEntry&)>;

// A leftover of a cut-off write in a data folder: the temporary file of an atomic write.
struct SaveLeftover {
  QString path;    // relative to the data folder ("Print.files/Hitting.bmp.~kazenoki-tmp-Ab3dE9")
  WrittenFile of;  // what the file being written held
};

// The leftovers that RemoveSaveLeftovers clears from dataFolder (ending with "/"): regular
// files named as a temporary file of a file the program writes there, in folder order.
std::vector<SaveLeftover> FindSaveLeftovers(const QString& dataFolder,
                                            const DataFolderVisit& alsoVisit = {});

// Clears from dataFolder (ending with "/") what writes cut off by a crash left behind: the
// temporary files of the program's atomic writes (AtomicFile) of the files it writes there
// (WrittenFileAt). Such a file of a day file or of Setting.ini may hold the newest entries,
// written whole but never renamed: it goes to the trash, from where the user can restore
// it. One of a report or its pictures, which are made again, is deleted. Nothing else is
// touched, neither another name nor a folder or a link so named. For the start-up, while
// the record's lock is held, so that no other copy is writing.
void RemoveSaveLeftovers(const QString& dataFolder, const DataFolderVisit& alsoVisit = {});
