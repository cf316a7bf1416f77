#include "practice/day_files.h"

#include <dirent.h>
#include <QFile>
#include <QFileInfo>
#include <algorithm>
#include <array>
#include <cerrno>
#include <cstring>
#include <string_view>

#include "practice/day_file.h"

namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

int Number(std::string_view digits) {
  int number = 0;
  for (const char c : digits) number = number * 10 + (c - '0');
  return number;
}

bool HasDayFileShape(std::string_view name) {
  return name.size() == 12 && std::all_of(name.begin(), name.begin() + 8, IsDigit) &&
         qstrnicmp(name.data() + 8, ".kyd", 4) == 0;
}

// The date that a name of a day file's shape stands for; invalid when the digits are no date.
QDate DateOfName(std::string_view name) {
  return QDate(Number(name.substr(0, 4)), Number(name.substr(4, 2)), Number(name.substr(6, 2)));
}

// ".kyd" in every letter case: the day's own lower-case extension first, then the others
// in ascending byte order, in which capitals come before small letters.
constexpr std::array<QLatin1String, 8> Extensions{
    QLatin1String(".kyd"), QLatin1String(".KYD"), QLatin1String(".KYd"), QLatin1String(".KyD"),
    QLatin1String(".Kyd"), QLatin1String(".kYD"), QLatin1String(".kYd"), QLatin1String(".kyD")};

bool IsExactName(const DayFileName& file) { return file.name.endsWith(QLatin1String(".kyd")); }

}  // namespace

bool IsDayFileName(QStringView name) {
  const QByteArray latin = name.toLatin1();
  return HasDayFileShape(std::string_view(latin.constData(), size_t(latin.size())));
}

QDate DateOfDayFileName(QStringView name) {
  return IsDayFileName(name) ? DateOfName(name.toLatin1().toStdString()) : QDate();
}

DayFileListing ListDayFiles(const QString& dataFolder) {
  DayFileListing listing;
  DIR* directory = ::opendir(QFile::encodeName(dataFolder).constData());
  if (directory == nullptr) {
    listing.error = QString::fromLocal8Bit(std::strerror(errno));
    return listing;
  }
  for (;;) {
    errno = 0;
    const dirent* entry = ::readdir(directory);
    if (entry == nullptr) break;
    if (!HasDayFileShape(entry->d_name)) continue;
    const QDate date = DateOfName(entry->d_name);
    if (date.isValid())
      listing.files.push_back({date, QString::fromLatin1(entry->d_name)});
    else
      listing.undated.append(QString::fromLatin1(entry->d_name));
  }
  if (errno != 0) {
    listing.files.clear();
    listing.undated.clear();
    listing.error = QString::fromLocal8Bit(std::strerror(errno));
  }
  ::closedir(directory);
  std::sort(listing.files.begin(), listing.files.end(),
            [](const DayFileName& a, const DayFileName& b) {
              if (a.date != b.date) return a.date < b.date;
              if (IsExactName(a) != IsExactName(b)) return IsExactName(a);
              return a.name < b.name;
            });
  listing.undated.sort();
  return listing;
}

std::optional<QString> FindDayFile(const QString& dataFolder, QDate date) {
  const QString stem = dataFolder + DayKey(date);
  for (const QLatin1String extension : Extensions) {
    QString path = stem + extension;
    if (QFileInfo::exists(path)) return path;
  }
  return std::nullopt;
}
