#pragma once

#include <QDate>
#include <QStringList>
#include <functional>

#include "practice/day_journal.h"

class DesktopServices;
class OpenDay;
class QWidget;

// Nothing of the open day lost to a crash: keeps its recovery journal while the window
// runs, and at the start-up offers back what an earlier run left unwritten in it and shows
// where earlier runs rescued a day.
class DayRecovery {
 public:
  struct Display {
    // Opens a day as a click on the calendar does; false when it could not be opened (the
    // error has been shown).
    std::function<bool(QDate)> open;
    // The open day was restored: the pages show it, with this comment in the box.
    std::function<void(const QStringList& comment)> showRestored;
  };

  // commentLines gives the comment box's lines for the journal.
  DayRecovery(OpenDay& day, std::function<QStringList()> commentLines, DesktopServices& desktop,
              QWidget& window, Display display);

  // At the start-up, with the data folder locked: a journal left by an earlier run, newer
  // than its day's file, is offered back ("前回、保存されずに終了した 2026/12/16 の記録が
  // あります。復元しますか？"). Yes opens its day and restores it (RestoreDayJournal),
  // asking which side to keep where its file and the journal changed an arrow each their
  // own way (ArrowChoiceDialog); No keeps its entries as a rescue file, as do a cancelled
  // choice and a journal that its day's file has overtaken, so that they are never lost
  // unasked. Then the rescue files that earlier runs left, and one made here of a journal
  // that the user did not decline, are shown in a box, once each.
  void OfferLeftWork();

 private:
  // Restores the journal into its day; when the user cancelled the choice of arrows, keeps
  // it as a rescue file instead and returns that file's path (else an empty one).
  QString Restore(const JournaledDay& journal);
  // The rescue file's path; empty when not even that could be written (said on standard
  // error), and the journal then stays to be offered again.
  QString KeepAsRescue(const JournaledDay& journal);

  OpenDay& day_;
  DayJournal journal_;
  DesktopServices& desktop_;
  QWidget& window_;
  Display display_;
};
