#include "practice/day_files.h"

#include <QFile>
#include <algorithm>
#include <filesystem>
#include <string_view>
#include <system_error>
#include <tuple>

namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

int Number(std::string_view digits) {
  int number = 0;
  for (const char c : digits) number = number * 10 + (c - '0');
  return number;
}

// The date a day file's name stands for; invalid for any other name.
QDate DateOfName(std::string_view name) {
  if (name.size() != 12 || !std::all_of(name.begin(), name.begin() + 8, IsDigit)) return {};
  std::string extension(name.substr(8));
  std::transform(extension.begin(), extension.end(), extension.begin(),
                 [](char c) { return c >= 'A' && c <= 'Z' ? char(c + 32) : c; });
  if (extension != ".kyd") return {};
  return QDate(Number(name.substr(0, 4)), Number(name.substr(4, 2)), Number(name.substr(6, 2)));
}

bool IsExactName(const DayFileName& file) { return file.name.endsWith(QLatin1String(".kyd")); }

}  // namespace

DayFileListing ListDayFiles(const QString& dataFolder) {
  DayFileListing listing;
  std::error_code error;
  std::filesystem::directory_iterator entry(QFile::encodeName(dataFolder).toStdString(), error);
  for (; !error && entry != std::filesystem::directory_iterator(); entry.increment(error)) {
    const std::string name = entry->path().filename().native();
    const QDate date = DateOfName(name);
    if (date.isValid()) listing.files.push_back({date, QString::fromLatin1(name)});
  }
  if (error) {
    listing.files.clear();
    listing.error = QString::fromLocal8Bit(error.message());
    return listing;
  }
  std::sort(listing.files.begin(), listing.files.end(),
            [](const DayFileName& a, const DayFileName& b) {
              return std::tuple(a.date, !IsExactName(a), a.name) <
                     std::tuple(b.date, !IsExactName(b), b.name);
            });
  return listing;
}
