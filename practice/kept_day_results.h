#pragma once

#include <QDate>
#include <QString>
#include <vector>

#include "practice/day_results.h"

// The results of a data folder's day files over a span of days, read at one start and kept in
// the user's cache folder for the next, so that a year of the calendar reads only the day
// files that changed since and looks at the others' stamps. A day's kept results stand while
// its file has the stamp it had, taken long enough after its last change (ReadStamp's rule);
// a day kept without a file has none while the folder's own stamp shows that no name came or
// went. Everything else is read from the day files, as is every day when nothing of this
// folder is kept or the kept file cannot be read whole. The kept file is a cache: losing it
// costs one slower start.
class KeptDayResults {
 public:
  // dataFolder ends with "/".
  explicit KeptDayResults(QString dataFolder);

  // ReadDayResults(dataFolder, first, last), from what was kept where it still stands; these
  // results are then kept in place of those, when they differ.
  std::vector<DayResults> Read(QDate first, QDate last) const;

  // The file that keeps a data folder's results.
  static QString KeptPath(const QString& dataFolder);

 private:
  QString dataFolder_;
};
