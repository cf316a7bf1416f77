#pragma once

#include <QLockFile>
#include <QString>
#include <memory>

// The lock that keeps a second copy of the program off a data folder while one has it
// open, so that neither writes over days the other has written. It is held for as long as
// the returned object lives. A lock left behind by a copy that was killed is taken over.
//
// Throws FileError with DataFolderInUseMessage when another running copy holds the lock.
// Where no lock file can be made at all (a read-only folder) the folder is opened without
// one: every save there fails with its own error anyway.
std::unique_ptr<QLockFile> LockDataFolder(const QString& dataFolder);

QString DataFolderInUseMessage(const QString& dataFolder);
