#include "ui/day_recovery.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <cstdio>

#include "practice/day_files.h"
#include "practice/day_rescue.h"
#include "practice/file_error.h"
#include "practice/journal_restore.h"
#include "practice/open_day.h"
#include "practice/rescue_notice.h"
#include "ui/arrow_choice_dialog.h"
#include "ui/desktop_services.h"
#include "ui/guarded.h"

namespace {

// Whether the day's file was written after the journal: by a later run, or by another
// computer through a synchronised folder.
bool OvertakenByItsFile(const JournaledDay& journal) {
  const std::optional<QString> file = FindDayFile(journal.dataFolder, journal.record.CurrentDate);
  return file && QFileInfo(*file).lastModified() > journal.written;
}

void Tell(const QString& line) { std::fprintf(stderr, "カゼノキ: %s\n", qPrintable(line)); }

}  // namespace

DayRecovery::DayRecovery(OpenDay& day, std::function<QStringList()> commentLines,
                         DesktopServices& desktop, QWidget& window, Display display)
    : day_(day),
      journal_(day, std::move(commentLines)),
      desktop_(desktop),
      window_(window),
      display_(std::move(display)) {}

void DayRecovery::OfferLeftWork() {
  QStringList rescued = UntoldRescueFiles();
  const std::optional<JournaledDay> journal = ReadDayJournal(day_.dataFolder());
  if (rescued.isEmpty() && !journal) return;  // the usual start: nothing was left
  if (journal) {
    const QString question =
        QStringLiteral("前回、保存されずに終了した %1 の記録があります。復元しますか？")
            .arg(journal->record.CurrentDate.toString(QStringLiteral("yyyy/MM/dd")));
    if (OvertakenByItsFile(*journal))
      rescued.append(KeepAsRescue(*journal));
    else if (desktop_.AskYesNo(&window_, QStringLiteral("復元確認"), question))
      rescued.append(Restore(*journal));
    else
      KeepAsRescue(*journal);  // the user has just chosen it: not shown as left behind
  }
  rescued.removeAll(QString());
  if (!rescued.isEmpty())
    desktop_.ShowWarning(
        &window_,
        QStringLiteral("前回の終了時に保存できなかった記録は、次のファイルに残してあります。\n") +
            rescued.join(u'\n'));
  MarkRescueFilesTold();
}

QString DayRecovery::Restore(const JournaledDay& journal) {
  if (!display_.open(journal.record.CurrentDate)) return {};
  // Where the file and the journal changed one arrow each their own way, the user picks,
  // as when the file changed under the window's entries.
  const auto pick = [this, &journal](const DayRecord& file, const DayRecord& journaled,
                                     const std::vector<int>& arrows) {
    ArrowChoice choice{journal.record.CurrentDate, file, journaled, arrows};
    choice.windowSide = QCoreApplication::translate("DayRecovery", "前回の入力");
    return desktop_.ChooseArrows(&window_, choice);
  };
  std::optional<QStringList> comment;
  if (!Guarded(desktop_, &window_, [&] { comment = RestoreDayJournal(day_, journal, pick); }))
    return {};
  if (!comment) return KeepAsRescue(journal);
  journal_.TakeOverLeftJournal();
  display_.showRestored(*comment);
  return {};
}

QString DayRecovery::KeepAsRescue(const JournaledDay& journal) {
  try {
    const QString dayFile =
        FindDayFile(journal.dataFolder, journal.record.CurrentDate)
            .value_or(DayFilePath(journal.dataFolder, journal.record.CurrentDate));
    const QString rescued =
        RescueDayFile(dayFile, journal.record, journal.comment, journal.written);
    Tell(QStringLiteral("この日の記録は %1 に保存しました").arg(rescued));
    RemoveDayJournal(journal.dataFolder);
    return rescued;
  } catch (const FileError& error) {
    Tell(error.message());
    return {};
  }
}
