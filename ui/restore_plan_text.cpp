/*
 * Turns a restore plan into lines of text, telling days from other files by whether a date can be
 * read from the name, both when counting and when naming.
 */
#include "ui/restore_plan_text.h"

#include <QCoreApplication>
#include <QStringList>
#include <algorithm>

#include "backup/record_restore.h"
#include "practice/day_files.h"

namespace {

// A file of the record as the archer knows it.
QString FileText(const QString& name) {
  // A name that gives no valid date reads as the report settings.
  const QDate date = DateOfDayFileName(name);
  return date.isValid() ? date.toString(QStringLiteral("yyyy/MM/dd"))
                        : QCoreApplication::translate("RestorePlanText", "印刷表示＆保存設定");
}

qsizetype DaysAmong(const QStringList& names) {
  return std::count_if(names.begin(), names.end(),
                       [](const QString& name) { return DateOfDayFileName(name).isValid(); });
}

QStringList NamesOf(const std::vector<RestoredFile>& files) {
  QStringList names;
  for (const RestoredFile& file : files) names.append(file.name);
  return names;
}

}  // namespace

QString RestorePlanText(const RestorePlan& plan) {
  const QStringList added = NamesOf(plan.added);
  const QStringList changed = NamesOf(plan.changed);
  // The counts take in days only, so the lines below can outnumber them: with one day and
  // Setting.ini changed, this line says 変更 1日 and two 変更 lines follow. Files left as they are get
  // no line of their own.
  QStringList lines{
      QCoreApplication::translate("RestorePlanText", "追加 %1日・変更 %2日・そのまま %3日")
          .arg(DaysAmong(added))
          .arg(DaysAmong(changed))
          .arg(DaysAmong(plan.left))};
  for (const QString& name : added)
    lines.append(QCoreApplication::translate("RestorePlanText", "追加　") + FileText(name));
  for (const QString& name : changed)
    lines.append(QCoreApplication::translate("RestorePlanText", "変更　") + FileText(name));
  return lines.join(u'\n');
}
