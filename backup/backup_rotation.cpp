#include "backup/backup_rotation.h"

#include <QFile>
#include <functional>

#include "backup/backup_folder.h"

namespace {

constexpr int DailyKept = 7;
constexpr int WeeklyKept = 5;
constexpr int MonthlyKept = 12;

// The week of a day as one number that grows with time: its Monday's.
qint64 WeekOf(QDate day) { return day.addDays(1 - day.dayOfWeek()).toJulianDay(); }
qint64 MonthOf(QDate day) { return qint64(day.year()) * 12 + day.month(); }
qint64 DayOf(QDate day) { return day.toJulianDay(); }

// Keeps, in each of the first `periods` periods that have archives, the newest archive, or
// every archive when all.
void KeepPerPeriod(const std::vector<QDateTime>& newestFirst, std::vector<bool>& kept, int periods,
                   const std::function<qint64(QDate)>& periodOf, bool all) {
  int seen = 0;
  qint64 current = 0;
  for (size_t i = 0; i < newestFirst.size(); ++i) {
    const qint64 period = periodOf(newestFirst[i].date());
    const bool first = seen == 0 || period != current;
    if (first) {
      if (seen == periods) return;
      ++seen;
      current = period;
    }
    if (first || all) kept[i] = true;
  }
}

}  // namespace

std::vector<bool> KeptByRotation(const std::vector<QDateTime>& newestFirst) {
  std::vector<bool> kept(newestFirst.size(), false);
  KeepPerPeriod(newestFirst, kept, DailyKept, DayOf, true);
  KeepPerPeriod(newestFirst, kept, WeeklyKept, WeekOf, false);
  KeepPerPeriod(newestFirst, kept, MonthlyKept, MonthOf, false);
  return kept;
}

void RotateBackups(const QString& folder) {
  const std::vector<BackupArchive> archives = ListBackups(folder);
  std::vector<QDateTime> made;
  for (const BackupArchive& archive : archives) made.push_back(archive.made);
  const std::vector<bool> kept = KeptByRotation(made);
  for (size_t i = 0; i < archives.size(); ++i)
    if (!kept[i]) QFile::remove(archives[i].path);
}
