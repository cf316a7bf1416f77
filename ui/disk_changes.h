#pragma once

#include <QFileSystemWatcher>
#include <QObject>
#include <QStringList>
#include <QTimer>
#include <functional>
#include <vector>

#include "practice/day_files.h"

class CalendarMarks;
class DesktopServices;
class OpenDay;
class QWidget;

// What other programs do to the data folder while the window is open: a synchronising tool
// bringing the other computer's entries, a day restored from the trash. A change to the open
// day's file is shown at once while the window holds no change of its own, and merged into
// the window's entries before the day is written; the history takes in the other days. The
// conflict copies that a synchronising tool left are marked on the calendar, and merged
// into their day when it is opened and the user agrees. A copy of the open day that arrives
// while it is open is offered at once, or, while the window holds changes of its own, once
// they are written (the merge is between files). The folder is watched, and looked at again
// whenever the window is activated, since watchers miss changes on some file systems.
class DiskChanges : public QObject {
  Q_OBJECT
 public:
  // commentLines: the window's comment as its box displays it.
  DiskChanges(QWidget& window, OpenDay& day, DesktopServices& desktop, CalendarMarks& marks,
              std::function<QStringList()> commentLines);

  // Before the window writes the open day: the file's changes made elsewhere are taken in,
  // the user choosing where both sides changed an arrow each their own way. False when the
  // user cancelled: the day is then to stay open, unwritten. Throws FileError when the file
  // cannot be read.
  bool TakeBeforeWrite();
  // Takes in a change of the open day's file while the window holds none, the other days'
  // changes into the history, and the conflict copies onto the calendar.
  void ShowChanges();
  // After a day was opened: offers to merge each of its conflict copies into its file,
  // the user picking where they differ; a merged copy goes to the trash. A copy that cannot
  // be merged stays, and the error box says why.
  void MergeConflictCopies();
  // After the open day was written: offers the copies of it that arrived while it held
  // changes of its own, as MergeConflictCopies does.
  void OfferArrivedCopies();

 signals:
  // The open day now holds what its file brought; comment: its lines, for the box.
  void dayChanged(const QStringList& comment);
  // The history took in changes to the day files.
  void historyChanged();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  // ShowChanges; calendarJustRead: the calendar has just read the files it shows, so that
  // only conflict copies would be news to it.
  void Look(bool calendarJustRead);
  // Offers each copy in turn until the user declines one; the merged file then becomes the
  // open day's.
  void Offer(const std::vector<ConflictCopy>& copies);
  // Merges one copy into its day's file, asking where they differ; nothing when the user
  // cancels. Throws FileError.
  void MergeConflictCopy(const ConflictCopy& copy);
  // The data folder's conflict copies into copies_.
  void ListCopies();
  // The open day's conflict copies among copies_ that were not yet offered while it is open.
  std::vector<ConflictCopy> ArrivedCopies() const;

  QWidget& window_;
  OpenDay& day_;
  DesktopServices& desktop_;
  CalendarMarks& marks_;
  std::function<QStringList()> commentLines_;
  std::vector<ConflictCopy> copies_;
  // The names of the open day's copies offered since it was opened, declined ones among
  // them: each is offered once a visit.
  QStringList offered_;
  // A copy arrived in an idle window: offered once the event that brought it is done.
  QTimer offerArrived_;
  QFileSystemWatcher watcher_;
  // A sync brings many files at once: they are looked at when it has settled.
  QTimer settle_;
};
