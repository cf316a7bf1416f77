#pragma once

#include <QString>

// Moves a file to the desktop's trash (the freedesktop trash, from where the file manager
// restores it); where no trash can take it, or where something other than a file stands at
// path, deletes it instead. True when it is gone from path.
bool MoveToTrashOrDelete(const QString& path);
