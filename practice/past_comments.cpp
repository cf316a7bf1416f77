#include "practice/past_comments.h"

#include <QCollator>
#include <QCoreApplication>
#include <QStringList>
#include <algorithm>

#include "practice/day_file.h"
#include "practice/day_files.h"
#include "practice/file_error.h"
#include "practice/file_io.h"
#include "practice/folder_listing.h"
#include "practice/shift_jis.h"
#include "practice/text_lines.h"

namespace {

constexpr qsizetype ShownDays = 10;

// The names of the days to show, the count largest first in the user's collation without
// regard to case. Only these are kept while the folder is listed: a century of day files
// would otherwise be held, and sorted, for nothing.
QStringList LatestDayFileNames(const QString& dataFolder, qsizetype count) {
  QCollator collator;
  collator.setCaseSensitivity(Qt::CaseInsensitive);
  const auto larger = [&collator](QStringView a, QStringView b) {
    // Two day names collate as their digits in every locale; comparing those directly
    // is many times cheaper.
    const int order = IsDayFileName(a) && IsDayFileName(b) ? a.first(8).compare(b.first(8))
                                                           : collator.compare(a, b);
    return order != 0 ? order > 0 : a.compare(b) > 0;  // names that differ only in case
  };
  QStringList latest;
  VisitFilesByMask(dataFolder + QStringLiteral("*.kyd"), 0, [&](QStringView name) {
    if (latest.size() == count && !larger(name, latest.back())) return;
    if (latest.size() == count) latest.removeLast();
    latest.insert(std::upper_bound(latest.begin(), latest.end(), name, larger), name.toString());
  });
  return latest;
}

// "・" + characters 1-4 + "年" + 5-6 + "月" + 7-8 + "日" and 45 hyphens; a name of another
// form gives whatever stands at those places.
QString Heading(const QString& name) {
  return QCoreApplication::translate("PastComments", "・%1年%2月%3日")
             .arg(name.mid(0, 4), name.mid(4, 2), name.mid(6, 2)) +
         QString(45, u'-') + u'\n';
}

// False, and nothing appended, when the file cannot be read.
bool AppendBlock(const QString& dataFolder, const QString& name, QString& digest) {
  QByteArray bytes;
  try {
    bytes = ReadFileBytes(dataFolder + name);
  } catch (const FileError&) {
    return false;
  }
  digest += Heading(name);
  // The comment: every line after the first marker line.
  LineReader reader(bytes);
  QByteArrayView line;
  bool inComment = false;
  while (reader.Next(line)) {
    if (inComment)
      digest += DecodeShiftJis(line) + u'\n';
    else
      inComment = IsCommentHeader(line);
  }
  digest += QStringLiteral("\n\n");
  return true;
}

}  // namespace

void AppendPastComments(const QString& dataFolder, QString& digest) {
  // Names are listed again, as many more as were skipped, only when one cannot be read.
  qsizetype done = 0;  // names read or skipped, largest first
  qsizetype shown = 0;
  while (shown < ShownDays) {
    const QStringList names = LatestDayFileNames(dataFolder, done + ShownDays - shown);
    if (names.size() <= done) return;
    for (; done < names.size(); ++done) shown += AppendBlock(dataFolder, names[done], digest);
  }
}
