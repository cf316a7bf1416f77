#include "practice/day_files.h"

#include <QFileInfo>
#include <algorithm>
#include <array>

#include "practice/folder_listing.h"

namespace {

// The day's own extension; a day file's name has it in any letter case.
const QLatin1String Extension(".kyd");
constexpr qsizetype KeyLength = 8;

bool IsDigit(QChar c) { return c >= u'0' && c <= u'9'; }

int Number(QStringView digits) {
  int number = 0;
  for (const QChar c : digits) number = number * 10 + (c.unicode() - u'0');
  return number;
}

// The extension in every letter case: the day's own first, then the others in ascending
// order of their bytes, in which capitals come before small letters.
const std::array<QString, 8>& ExtensionsInEveryCase() {
  static const std::array<QString, 8> extensions = [] {
    std::array<QString, 8> all;
    for (int capitals = 0; capitals < 8; ++capitals) {
      all[capitals] = Extension;
      for (int letter = 0; letter < 3; ++letter)
        if (capitals & (1 << letter))
          all[capitals][1 + letter] = all[capitals][1 + letter].toUpper();
    }
    std::sort(all.begin() + 1, all.end());
    return all;
  }();
  return extensions;
}

bool IsOwnName(const DayFileName& file) { return file.name.endsWith(Extension); }

}  // namespace

QString DayKey(QDate date) {
  // Digit by digit for the four-digit years that the calendar offers: QDate::toString reads
  // its format anew on each call, and the calendar names a month of days at a time.
  if (date.year() < 1000 || date.year() > 9999) return date.toString(QStringLiteral("yyyyMMdd"));
  char key[KeyLength];
  for (int i = 3, year = date.year(); i >= 0; --i, year /= 10) key[i] = char('0' + year % 10);
  key[4] = char('0' + date.month() / 10);
  key[5] = char('0' + date.month() % 10);
  key[6] = char('0' + date.day() / 10);
  key[7] = char('0' + date.day() % 10);
  return QString::fromLatin1(key, sizeof key);
}

QString DayFilePath(const QString& dataFolder, QDate date) {
  return dataFolder + DayKey(date) + Extension;
}

QDate DateOfDayFileName(QStringView name) {
  if (name.size() != KeyLength + Extension.size() ||
      !std::all_of(name.begin(), name.begin() + KeyLength, IsDigit) ||
      name.sliced(KeyLength).compare(Extension, Qt::CaseInsensitive) != 0)
    return {};
  return QDate(Number(name.first(4)), Number(name.sliced(4, 2)), Number(name.sliced(6, 2)));
}

DayFileListing ListDayFiles(const QString& dataFolder) {
  DayFileListing listing;
  listing.error = VisitFolder(dataFolder, [&listing](const FolderEntry& entry) {
    const QDate date = DateOfDayFileName(entry.name());
    if (date.isValid()) listing.files.push_back({date, entry.name().toString()});
  });
  if (!listing.error.isEmpty()) listing.files.clear();
  std::sort(listing.files.begin(), listing.files.end(),
            [](const DayFileName& a, const DayFileName& b) {
              if (a.date != b.date) return a.date < b.date;
              if (IsOwnName(a) != IsOwnName(b)) return IsOwnName(a);
              return a.name < b.name;
            });
  return listing;
}

std::optional<QString> FindDayFile(const QString& dataFolder, QDate date) {
  const QString stem = dataFolder + DayKey(date);
  for (const QString& extension : ExtensionsInEveryCase()) {
    QString path = stem + extension;
    if (QFileInfo::exists(path)) return path;
  }
  return std::nullopt;
}
