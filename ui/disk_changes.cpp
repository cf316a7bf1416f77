#include "ui/disk_changes.h"

#include <QCoreApplication>
#include <QEvent>
#include <QFileInfo>
#include <QWidget>

#include "practice/conflict_merge.h"
#include "practice/file_error.h"
#include "practice/open_day.h"
#include "ui/arrow_choice_dialog.h"
#include "ui/calendar_marks.h"
#include "ui/desktop_services.h"
#include "ui/guarded.h"

DiskChanges::DiskChanges(QWidget& window, OpenDay& day, DesktopServices& desktop,
                         CalendarMarks& marks, std::function<QStringList()> commentLines)
    : QObject(&window),
      window_(window),
      day_(day),
      desktop_(desktop),
      marks_(marks),
      commentLines_(std::move(commentLines)) {
  settle_.setSingleShot(true);
  settle_.setInterval(300);
  connect(&settle_, &QTimer::timeout, this, &DiskChanges::ShowChanges);
  connect(&watcher_, &QFileSystemWatcher::directoryChanged, &settle_, qOverload<>(&QTimer::start));
  offerArrived_.setSingleShot(true);
  offerArrived_.setInterval(0);
  connect(&offerArrived_, &QTimer::timeout, this, &DiskChanges::OfferArrivedCopies);
  window.installEventFilter(this);
}

bool DiskChanges::TakeBeforeWrite() {
  std::optional<DayFileChange> change = day_.ReadFileChange(commentLines_());
  if (!change) return true;
  DayMerge& merge = change->merge;
  if (!merge.disagreements.empty()) {
    const std::optional<std::vector<bool>> windowPicked = desktop_.ChooseArrows(
        &window_, {day_.date(), change->file->record, day_.record(), merge.disagreements});
    if (!windowPicked) return false;
    for (std::size_t i = 0; i < merge.disagreements.size(); ++i)
      if ((*windowPicked)[i]) TakeArrow(merge.merged.record, day_.record(), merge.disagreements[i]);
  }
  emit dayChanged(day_.TakeFileChange(std::move(*change)));
  return true;
}

void DiskChanges::ShowChanges() { Look(false); }

void DiskChanges::Look(bool calendarJustRead) {
  ListCopies();
  std::vector<QDate> conflicted;
  for (const ConflictCopy& copy : copies_) conflicted.push_back(copy.date);
  marks_.SetConflictCopies(std::move(conflicted));
  if (!day_.isModified() && !ArrivedCopies().empty()) offerArrived_.start();
  if (!day_.isModified()) {
    try {
      if (std::optional<DayFileChange> change = day_.ReadFileChange({}))
        emit dayChanged(day_.TakeFileChange(std::move(*change)));
    } catch (const FileError&) {
      // A file that cannot be read now is read again at the next look; nothing is lost.
    }
  }
  PracticeHistory& history = day_.history();
  // Before the history is filled, the calendar reads the month's files itself.
  if (!history.isFilled()) {
    if (!calendarJustRead || !copies_.empty()) emit historyChanged();
    return;
  }
  const auto before = history.revision();
  history.Refresh();
  if (history.revision() != before || !copies_.empty()) emit historyChanged();
}

void DiskChanges::MergeConflictCopy(const ConflictCopy& copy) {
  CopyMerge merge = ReadCopyMerge(day_.dataFolder(), copy);
  DayVersion& merged = merge.merge.merged;
  const std::vector<int>& arrows = merge.merge.disagreements;
  if (!arrows.empty()) {
    const std::optional<std::vector<bool>> copyPicked = desktop_.ChooseArrows(
        &window_, {day_.date(), merge.day.record, merge.copy.record, arrows,
                   QCoreApplication::translate("DiskChanges", "この日のファイル"),
                   QCoreApplication::translate("DiskChanges", "コピー")});
    if (!copyPicked) return;
    for (std::size_t i = 0; i < arrows.size(); ++i)
      if ((*copyPicked)[i]) TakeArrow(merged.record, merge.copy.record, arrows[i]);
  }
  WriteCopyMerge(day_.dataFolder(), copy, merge, merged);
}

std::vector<ConflictCopy> DiskChanges::ArrivedCopies() const {
  std::vector<ConflictCopy> arrived;
  for (const ConflictCopy& copy : copies_)
    if (copy.date == day_.date() && !offered_.contains(copy.name)) arrived.push_back(copy);
  return arrived;
}

void DiskChanges::MergeConflictCopies() {
  offered_.clear();
  Offer(ArrivedCopies());
}

void DiskChanges::OfferArrivedCopies() {
  // The folder as it is now: a copy may have come or gone since it was last looked at.
  ListCopies();
  Offer(ArrivedCopies());
}

void DiskChanges::ListCopies() { copies_ = day_.conflictCopies(); }

void DiskChanges::Offer(const std::vector<ConflictCopy>& copies) {
  if (copies.empty()) return;
  for (const ConflictCopy& copy : copies) offered_.append(copy.name);
  for (const ConflictCopy& copy : copies) {
    if (!desktop_.AskYesNo(
            &window_, QCoreApplication::translate("DiskChanges", "競合したコピー"),
            QCoreApplication::translate(
                "DiskChanges",
                "この日には、別のコンピュータで同じ時に変えられた版 %1 があります。\n"
                "二つを合わせて、この日の記録にしますか？"
                "（合わせたコピーはごみ箱に移します）")
                .arg(copy.name)))
      break;
    if (!Guarded(desktop_, &window_, [this, &copy] { MergeConflictCopy(copy); })) break;
  }
  // A day written a moment ago still counts as modified: its merged file is taken in as
  // before a write, the window's entries being in it already.
  if (day_.isModified()) Guarded(desktop_, &window_, [this] { TakeBeforeWrite(); });
  ShowChanges();
}

bool DiskChanges::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::Show && watcher_.directories().isEmpty() &&
      QFileInfo(day_.dataFolder()).isDir()) {
    watcher_.addPath(day_.dataFolder());
    // The window read the calendar's files as it was made, a moment ago.
    Look(true);
    // The day opened at the start, once the window is there to ask over, even when it holds
    // restored entries.
    offerArrived_.start();
  } else if (event->type() == QEvent::WindowActivate)
    ShowChanges();
  return QObject::eventFilter(watched, event);
}
