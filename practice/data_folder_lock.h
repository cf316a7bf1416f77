#pragma once

#include <QLockFile>
#include <QString>
#include <memory>

// The lock that keeps a second copy of the program on this computer off a data folder while
// one has it open, so that neither writes over days the other has written. It is held for as
// long as the returned object lives. A lock left behind by a copy that was killed is taken
// over.
//
// The lock lives on this computer, outside the data folder (DataFolderLockPath), because a
// data folder kept in a synchronised folder travels to other computers: a copy there never
// blocks this one, and what each writes meets in the merge of the open day. A
// "kazenoki.lock" that an earlier version left in the data folder is removed when its copy
// is gone or ran on another computer; one of a copy running here still blocks.
//
// Throws FileError with DataFolderInUseMessage when another running copy holds the lock.
// Where no lock file can be made at all the folder is opened without one.
std::unique_ptr<QLockFile> LockDataFolder(const QString& dataFolder);

QString DataFolderInUseMessage(const QString& dataFolder);

// The lock file of a data folder (ending with "/", an existing folder): named after its
// canonical path in $XDG_RUNTIME_DIR/kazenoki/, which the desktop empties at logout, or in
// the user's state folder where there is no runtime folder.
QString DataFolderLockPath(const QString& dataFolder);
