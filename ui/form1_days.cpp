// The day cycle: start-up, switching days, clearing, loading, saving and erasing.
#include <QCheckBox>
#include <QFile>
#include <QFileInfo>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalBlocker>

#include "practice/day_file.h"
#include "practice/day_save.h"
#include "practice/file_io.h"
#include "practice/folder_creation.h"
#include "practice/number_text.h"
#include "practice/record_lock.h"
#include "ui/arrow_history.h"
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
        recordLock_ = LockRecord(dataFolder_);
      }))
    return false;
  MonthCalendar->setSelectedDate(today_);
  ShowRecordMarks();
  record_.CurrentDate = today_;
  ListBox->clear();
  for (int n = 1; n <= ArrowCount; ++n) ListBox->addItem(MakeItAString(n) + QStringLiteral("本目"));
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
  const bool exists = DayFileExists(DayFilePath(dataFolder_, record_.CurrentDate));
  if (exists)
    AllLoad();
  else
    CrearData();
  Erase->setEnabled(exists);
}

void TForm1::MonthCalendarClick() {
  if (!SaveIfModified()) {
    MonthCalendar->setSelectedDate(record_.CurrentDate);
    return;
  }
  const QDate previous = record_.CurrentDate;
  record_.CurrentDate = MonthCalendar->selectedDate();
  if (!Guarded([this] { OpenCurrentDate(); })) {
    // The new day could not be read: the previous day stays open, untouched.
    record_.CurrentDate = previous;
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

void TForm1::EraseClick() {
  desktop_.Beep();
  if (!desktop_.AskYesNo(this, QStringLiteral("削除確認"),
                         QStringLiteral("データを削除すると元に戻せません。\n削除しますか？")))
    return;
  const QString path = DayFilePath(dataFolder_, record_.CurrentDate);
  if (DayFileExists(path) && !QFile::remove(path)) {
    desktop_.ShowError(this, QStringLiteral("ファイル %1 を削除できません").arg(path));
    return;
  }
  RecordDayErased();
  CrearData();
  Erase->setEnabled(false);
}

void TForm1::CrearData() {
  record_.DayModified = false;
  record_.ClearArrows();
  arrowHistory_->Clear();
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
  const QByteArray bytes = ReadFileBytes(DayFilePath(dataFolder_, record_.CurrentDate));
  arrowHistory_->Clear();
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
  SaveDayFile(DayFilePath(dataFolder_, record_.CurrentDate), record_, comment);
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
