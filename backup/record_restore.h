#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <QStringList>
#include <vector>

// Restoring a record from a backup: every file of the archive goes back into the data
// folder, and the record's files that the archive does not hold stay as they are.

// A file of the record as the restore writes it: its name in the data folder, its bytes.
struct RestoredFile {
  QString name;
  QByteArray bytes;
};

// What restoring an archive into a data folder would do. A day goes to the file that holds
// it in the folder, whatever the letter case of its name, or to a file of the archive's name
// for a day the folder lacks; of several files of one day in the archive, the one the
// program reads (the lower-case name first) is the day's.
struct RestorePlan {
  std::vector<RestoredFile> added;    // files the folder lacks
  std::vector<RestoredFile> changed;  // files the folder holds with other bytes
  QStringList left;                   // the record's files it leaves as they are
  // Entries that no backup holds: a name that is no day file or "Setting.ini" (a path, a
  // name with "/" or ".."), or an entry that is no regular file (a link, a folder). An
  // archive with any of them is not restored at all.
  QStringList refused;

  bool writesNothing() const { return added.empty() && changed.empty(); }
};

// Reads the archive and compares it with the files in dataFolder (ending with "/"). Throws
// FileError when the archive cannot be read.
RestorePlan PlanRestore(const QString& archive, const QString& dataFolder);

// The message that refuses an archive, naming its refused entries.
QString RefusedEntriesMessage(const QString& archive, const QStringList& refused);

// Carries out a plan of PlanRestore: first a backup of the record as it is now into its
// backups folder (unless the plan writes nothing or the folder holds no file of the record),
// so that the restore can be undone, then the files. Each file is written atomically, under
// its name in the folder: a link there is replaced, never followed. The files are all
// written to temporary files before the first takes its name, so that a full disk changes
// no file. Returns the backup's path, empty when none was made. Throws FileError, with
// RefusedEntriesMessage for a plan with refused entries (nothing is written then). The
// caller keeps windows off the record meanwhile.
QString CarryOutRestore(const RestorePlan& plan, const QString& archive, const QString& dataFolder,
                        const QDateTime& now);
