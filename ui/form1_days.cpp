// The day cycle: start-up, switching days, clearing, loading, saving and erasing.
#include <QCheckBox>
#include <QDateTime>
#include <QFileInfo>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalBlocker>
#include <cstdio>

#include "practice/data_folder_lock.h"
#include "practice/day_file.h"
#include "practice/day_files.h"
#include "practice/day_rescue.h"
#include "practice/day_save.h"
#include "practice/file_error.h"
#include "practice/file_io.h"
#include "practice/file_trash.h"
#include "practice/folder_creation.h"
#include "practice/number_text.h"
#include "practice/save_leftovers.h"
#include "ui/arrow_undo.h"
#include "ui/day_calendar.h"
#include "ui/desktop_services.h"
#include "ui/form1.h"
#include "ui/short_paragraphs.h"

namespace {

constexpr int FirstRoundsPosition = 42;  // the grid shows rounds 1 to 8

// A folder in place of the file counts as a file that cannot be read.
bool DayFileExists(const QString& path) { return QFileInfo::exists(path); }

}  // namespace

bool TForm1::FormCreate() {
  if (!Guarded([this] {
        CreateFolderIfMissing(dataFolder_, FolderErrorText::NamesTheFolder);
        dataFolderLock_ = LockDataFolder(dataFolder_);
      }))
    return false;
  // Only under the lock: no other copy can be writing then.
  if (dataFolderLock_) RemoveSaveLeftovers(dataFolder_);
  MonthCalendar->setSelectedDate(today_);
  ShowRecordMarks();
  record_.CurrentDate = today_;
  QStringList arrows;
  for (int n = 1; n <= ArrowCount; ++n) arrows.append(MakeItAString(n) + QStringLiteral("本目"));
  // In one insertion: the list lays itself out once, not after each item.
  ListBox->clear();
  ListBox->addItems(arrows);
  SelectArrow(0);
  // An unreadable day file still opens today, cleared; saving it later fails with the
  // same error rather than overwriting the file that could not be read.
  if (!Guarded([this] { OpenCurrentDate(); })) CrearData();
  RedrawHitImage();
  RedrawPointImage();
  Guarded([this] { LoadPastComment(); });
  SplitterMoved();
  return true;
}

void TForm1::OpenCurrentDate() {
  const std::optional<QString> found = FindDayFile(dataFolder_, record_.CurrentDate);
  dayFile_ = found.value_or(DayFilePath(dataFolder_, record_.CurrentDate));
  if (found)
    AllLoad();
  else
    CrearData();
  Erase->setEnabled(found.has_value());
}

void TForm1::MonthCalendarClick() {
  if (!SaveIfModified()) {
    MonthCalendar->setSelectedDate(record_.CurrentDate);
    return;
  }
  const QDate previous = record_.CurrentDate;
  const QString previousFile = dayFile_;
  record_.CurrentDate = MonthCalendar->selectedDate();
  if (!Guarded([this] { OpenCurrentDate(); })) {
    // The new day could not be read: the previous day stays open, untouched.
    record_.CurrentDate = previous;
    dayFile_ = previousFile;
    MonthCalendar->setSelectedDate(previous);
    return;
  }
  RedrawHitImage();
  RedrawPointImage();
  ShowRecordMarks();
}

bool TForm1::SaveIfModified() {
  return !record_.DayModified || Guarded([this] { AllSave(); });
}

bool TForm1::SaveOrRescue() {
  if (!record_.DayModified) return true;
  const auto print = [](const QString& line) {
    std::fprintf(stderr, "カゼノキ: %s\n", qPrintable(line));
  };
  try {
    SaveDayFile(dayFile_, record_, CommentLines());
    return true;
  } catch (const FileError& error) {
    print(error.message());
  }
  try {
    const QString rescued =
        RescueDayFile(dayFile_, record_, CommentLines(), QDateTime::currentDateTime());
    print(QStringLiteral("この日の記録は %1 に保存しました").arg(rescued));
    return true;
  } catch (const FileError& error) {
    print(error.message());
    return false;
  }
}

void TForm1::EraseClick() {
  desktop_.Beep();
  if (!desktop_.AskYesNo(this, QStringLiteral("削除確認"),
                         QStringLiteral("データを削除すると元に戻せません。\n削除しますか？")))
    return;
  if (DayFileExists(dayFile_) && !MoveToTrashOrDelete(dayFile_)) {
    desktop_.ShowError(this, QStringLiteral("ファイル %1 を削除できません").arg(dayFile_));
    return;
  }
  RecordDayErased();
  CrearData();
  Erase->setEnabled(false);
}

void TForm1::CrearData() {
  record_.DayModified = false;
  record_.ClearArrows();
  arrowUndo_->Clear();
  SetComment({});
  CheckBox->setChecked(false);
  CheckBox2->setChecked(false);
  CheckBox1->setChecked(false);
  ScrollBar->setValue(FirstRoundsPosition);
  SelectArrow(0);
  RedrawHitImage();
  RedrawPointImage();
}

void TForm1::AllLoad() {
  // Read first: a file that cannot be read changes nothing.
  const QByteArray bytes = ReadFileBytes(dayFile_);
  arrowUndo_->Clear();
  SetComment({});
  record_.DayModified = false;
  CheckBox2->setChecked(false);
  CheckBox1->setChecked(false);
  ScrollBar->setValue(FirstRoundsPosition);
  SelectArrow(0);
  const QStringList comment = ReadDayFile(bytes, record_);
  CheckBox->setChecked(record_.HittingShow[0]);
  SetComment(comment);
}

void TForm1::AllSave() {
  const QStringList comment = CommentLines();
  SaveDayFile(dayFile_, record_, comment);
  RecordDayWritten(comment);
  // The day is safely written; a damaged file of another day must not undo that.
  Guarded([this] { LoadPastComment(); });
}

void TForm1::SelectArrow(int index) {
  const QSignalBlocker blocker(ListBox);
  ListBox->setCurrentRow(index);
}

void TForm1::SetComment(const QStringList& lines) {
  const QSignalBlocker blocker(Memo);
  // Each line ends with a break, as when lines are added one by one: a comment of
  // one empty line is then the text "\n".
  Memo->setPlainText(InShortParagraphs(lines.isEmpty() ? QString() : lines.join(u'\n') + u'\n'));
}
