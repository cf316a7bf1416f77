#include "ui/disk_changes.h"

#include <QEvent>
#include <QFileInfo>
#include <QWidget>

#include "practice/file_error.h"
#include "practice/open_day.h"
#include "ui/arrow_choice_dialog.h"
#include "ui/desktop_services.h"

DiskChanges::DiskChanges(QWidget& window, OpenDay& day, DesktopServices& desktop,
                         std::function<QStringList()> commentLines)
    : QObject(&window),
      window_(window),
      day_(day),
      desktop_(desktop),
      commentLines_(std::move(commentLines)) {
  settle_.setSingleShot(true);
  settle_.setInterval(300);
  connect(&settle_, &QTimer::timeout, this, &DiskChanges::ShowChanges);
  connect(&watcher_, &QFileSystemWatcher::directoryChanged, &settle_, qOverload<>(&QTimer::start));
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

void DiskChanges::ShowChanges() {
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
    emit historyChanged();
    return;
  }
  const auto before = history.revision();
  history.Refresh();
  if (history.revision() != before) emit historyChanged();
}

bool DiskChanges::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::Show && watcher_.directories().isEmpty() &&
      QFileInfo(day_.dataFolder()).isDir())
    watcher_.addPath(day_.dataFolder());
  else if (event->type() == QEvent::WindowActivate)
    ShowChanges();
  return QObject::eventFilter(watched, event);
}
