#pragma once

#include <QDateTime>
#include <QString>
#include <vector>

// Which archives the rotation keeps, of archives made at the given times, newest first:
// every archive of the 7 most recent days that have one (so that an archive made before a
// restore stays beside the day's others), and the newest archive of each of the 5 most
// recent weeks (Monday to Sunday) and of each of the 12 most recent months that have one.
// kept[i] tells of newestFirst[i].
std::vector<bool> KeptByRotation(const std::vector<QDateTime>& newestFirst);

// Removes from a backups folder the archives that the rotation does not keep.
void RotateBackups(const QString& folder);
