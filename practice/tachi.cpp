#include "practice/tachi.h"

#include <QCoreApplication>
#include <QLockFile>
#include <memory>

#include "practice/data_folder_lock.h"
#include "practice/file_error.h"
#include "practice/open_day.h"

namespace {

// An archer's day, opened under the lock of their record.
struct LockedDay {
  LockedDay(const QString& dataFolder, QDate date, const QString& openFolder)
      : lock(dataFolder == openFolder ? nullptr : LockDataFolder(dataFolder)),
        day(dataFolder, date) {
    day.Open(date);
  }
  void Save() { day.Save(day.onDisk() ? day.onDisk()->comment : QStringList()); }

  std::unique_ptr<QLockFile> lock;
  OpenDay day;
};

// The round after the last that holds an entered arrow; RoundCount when there is none.
int NextRound(const DayRecord& record) {
  for (int arrow = ArrowCount - 1; arrow >= 0; --arrow)
    if (IsEntered(record.Hit[arrow])) return arrow / ArrowsPerRound + 1;
  return 0;
}

}  // namespace

WrittenTachi WriteTachi(const std::vector<TachiArcher>& archers, QDate date,
                        const QString& openFolder) {
  std::vector<std::unique_ptr<LockedDay>> days;
  WrittenTachi written{date, archers, {}, {}};
  for (const TachiArcher& archer : archers) {
    days.push_back(std::make_unique<LockedDay>(archer.dataFolder, date, openFolder));
    const int round = NextRound(days.back()->day.record());
    if (round >= RoundCount)
      throw FileError(
          QCoreApplication::translate("Tachi", "%1 の %2 には立を書き込む余地がありません")
              .arg(archer.dataFolder, date.toString(Qt::ISODate)));
    written.rounds.push_back(round);
  }
  for (size_t a = 0; a < archers.size(); ++a) {
    OpenDay& day = days[a]->day;
    const bool creates = !day.onDisk();
    for (int arrow = 0; arrow < ArrowsPerRound; ++arrow)
      day.SetResult(written.rounds[a] * ArrowsPerRound + arrow, archers[a].results[arrow]);
    days[a]->Save();
    written.created.push_back(creates ? std::optional(day.onDisk()->bytes) : std::nullopt);
  }
  return written;
}

void UndoTachi(const WrittenTachi& tachi, const QString& openFolder) {
  for (size_t a = 0; a < tachi.archers.size(); ++a) {
    LockedDay locked(tachi.archers[a].dataFolder, tachi.date, openFolder);
    // A file the 立 made that holds what it wrote holds that round alone, without a comment:
    // undone, the day has nothing.
    const std::optional<QByteArray>& created = tachi.created[a];
    const bool leftEmpty = created && locked.day.onDisk() && locked.day.onDisk()->bytes == *created;
    for (int arrow = 0; arrow < ArrowsPerRound; ++arrow)
      locked.day.SetResult(tachi.rounds[a] * ArrowsPerRound + arrow, arNone);
    if (leftEmpty)
      locked.day.Erase();
    else
      locked.Save();
  }
}
