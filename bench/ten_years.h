#pragma once

// Years of generated practice, 365 day files a year in a temporary data folder, for the
// benchmarks that work over a whole record: ten years for most, one and thirty beside them
// to show how a cost grows with the record.

#include <fcntl.h>
#include <sys/stat.h>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <algorithm>
#include <map>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "practice/day_file.h"
#include "practice/day_files.h"
#include "practice/practice_history.h"
#include "practice/target_geometry.h"

namespace bench {

// A day as the program writes it: 40 to 200 arrows, most with a shown position about the
// target's centre, and a comment of 1 to 20 lines.
inline QByteArray GeneratedDay(std::mt19937& random) {
  DayRecord record;
  const int arrows = std::uniform_int_distribution(40, ArrowCount)(random);
  std::discrete_distribution<int> result({0, 6, 3, 1});  // ○ × 失
  std::normal_distribution<double> offset(0, 40);
  for (int i = 0; i < arrows; ++i) {
    record.Hit[i] = result(random);
    if (random() % 8 == 0) continue;  // no position
    record.HittingX[i] = std::clamp(int(TargetCentre.x() + offset(random)), 0, 328);
    record.HittingY[i] = std::clamp(int(TargetCentre.y() + offset(random)), 0, 328);
    record.HittingShow[i] = true;
  }
  QStringList comment;
  const int lines = std::uniform_int_distribution(1, 20)(random);
  for (int line = 1; line <= lines; ++line)
    comment.append(QStringLiteral("%1：%2射目から離れが緩み、矢が前に集まった。")
                       .arg(line)
                       .arg(random() % 200));
  return ComposeDayFile({}, record, comment);
}

// A data folder of generated days, by default up to 15 December 2026, removed at the end of
// the program. Each day's file, and the folder, were last written on the evening of their
// day, as in an archer's record, and not a moment before the program that reads them.
struct GeneratedRecord {
  static inline const QDate LastDay{2026, 12, 15};

  QTemporaryDir dir;
  QString folder;                  // of the day files, ends with "/"
  std::vector<std::string> paths;  // of every day file, encoded for POSIX calls

  // dataFolder: where in dir the day files go, empty for dir itself.
  explicit GeneratedRecord(int days, QDate lastDay = LastDay, const QString& dataFolder = {})
      : folder(dir.filePath(dataFolder) + u'/') {
    if (!QDir().mkpath(folder)) qFatal("cannot make %s", qPrintable(folder));
    std::mt19937 random(20261215);
    for (int back = 0; back < days; ++back) {
      const QString path = DayFilePath(folder, lastDay.addDays(-back));
      const QByteArray bytes = GeneratedDay(random);
      QFile file(path);
      if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() ||
          !file.setFileTime(Evening(lastDay.addDays(-back)), QFileDevice::FileModificationTime))
        qFatal("cannot write %s", qPrintable(path));
      paths.push_back(QFile::encodeName(path).toStdString());
    }
    const qint64 written = Evening(lastDay).toSecsSinceEpoch();
    const timespec times[2] = {{0, UTIME_OMIT}, {time_t(written), 0}};
    if (::utimensat(AT_FDCWD, QFile::encodeName(folder).constData(), times, 0) != 0)
      qFatal("cannot date %s", qPrintable(folder));
  }

  // At seven in the evening, or an hour ago for today's.
  static QDateTime Evening(QDate day) {
    return std::min(QDateTime(day, QTime(19, 0)), QDateTime::currentDateTime().addSecs(-3600));
  }
};

// years * 365 days, made on first use and kept to the end of the program.
inline const GeneratedRecord& YearsOfPractice(int years) {
  static std::map<int, std::unique_ptr<GeneratedRecord>> records;
  auto& record = records[years];
  if (!record) record = std::make_unique<GeneratedRecord>(years * 365);
  return *record;
}

inline const GeneratedRecord& TenYears() { return YearsOfPractice(10); }

// The history of YearsOfPractice(years), filled on first use.
inline const PracticeHistory& FilledHistory(int years = 10) {
  static std::map<int, std::unique_ptr<PracticeHistory>> histories;
  auto& history = histories[years];
  if (!history) {
    history = std::make_unique<PracticeHistory>(YearsOfPractice(years).folder);
    history->Refresh();
  }
  return *history;
}

}  // namespace bench
