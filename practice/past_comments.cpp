#include "practice/past_comments.h"

#include <QCollator>
#include <QStringList>
#include <algorithm>

#include "practice/day_file.h"
#include "practice/day_files.h"
#include "practice/file_io.h"
#include "practice/folder_listing.h"
#include "practice/shift_jis.h"
#include "practice/text_lines.h"

namespace {

constexpr qsizetype ShownDays = 10;

// The names of the days to show, largest first in the user's collation without regard to
// case. Only these ten are kept while the folder is listed: a century of day files would
// otherwise be held, and sorted, for nothing.
QStringList LatestDayFileNames(const QString& dataFolder) {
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
    if (latest.size() == ShownDays && !larger(name, latest.back())) return;
    if (latest.size() == ShownDays) latest.removeLast();
    latest.insert(std::upper_bound(latest.begin(), latest.end(), name, larger), name.toString());
  });
  return latest;
}

// "・" + characters 1-4 + "年" + 5-6 + "月" + 7-8 + "日" and 45 hyphens; a name of another
// form gives whatever stands at those places.
QString Heading(const QString& name) {
  return u'・' + name.mid(0, 4) + u'年' + name.mid(4, 2) + u'月' + name.mid(6, 2) + u'日' +
         QString(45, u'-') + u'\n';
}

void AppendBlock(const QString& dataFolder, const QString& name, QString& digest) {
  const QByteArray bytes = ReadFileBytes(dataFolder + name);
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
}

}  // namespace

void AppendPastComments(const QString& dataFolder, QString& digest) {
  for (const QString& name : LatestDayFileNames(dataFolder)) AppendBlock(dataFolder, name, digest);
}
