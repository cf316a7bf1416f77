#include "practice/day_file_lookup.h"

#include <QFileInfo>
#include <array>

#include "practice/day_file.h"

namespace {

// ".kyd" in every letter case: the day's own lower-case extension first, then the others
// in ascending byte order, in which capitals come before small letters.
constexpr std::array<QLatin1String, 8> Extensions{
    QLatin1String(".kyd"), QLatin1String(".KYD"), QLatin1String(".KYd"), QLatin1String(".KyD"),
    QLatin1String(".Kyd"), QLatin1String(".kYD"), QLatin1String(".kYd"), QLatin1String(".kyD")};

}  // namespace

std::optional<QString> FindDayFile(const QString& dataFolder, QDate date) {
  const QString stem = dataFolder + DayKey(date);
  for (const QLatin1String extension : Extensions) {
    QString path = stem + extension;
    if (QFileInfo::exists(path)) return path;
  }
  return std::nullopt;
}
