#pragma once

#include <QDate>
#include <QString>
#include <QTreeWidget>
#include <vector>

#include "practice/club_members.h"

class TForm1;

// The club's members beside the calendar, in 立順: each one's name and the arrows entered
// today (a member who no longer practises in grey). Picking one switches the record the
// whole window works on through its day cycle (TForm1::OpenDataFolder); when the open day
// cannot be written, or the member's record is open elsewhere, the pick is undone. The
// chooser takes its place at the window's left edge, which moves out by its width, so that
// the calendar, the panel and the pages keep their places among themselves.
class MemberChooser : public QTreeWidget {
  Q_OBJECT
 public:
  // The window works on member opened's record already. clubFolder ends with "/".
  MemberChooser(TForm1& form, QString clubFolder, std::vector<ClubMember> members, int opened,
                QDate today);

  // Picks member as a click on its row does; true when the window then works on its record.
  bool Choose(int member);
  // Counts every member's arrows of today again, from their files and the window's day.
  void ShowTodaysArrows();
  // The member whose record the window works on, by its index in the club's order.
  int opened() const { return opened_; }

 signals:
  // The window works on member's record now.
  void memberOpened(int member);

 private:
  void Pick(int member);
  // The open member's arrows of today as the window holds them, written or not.
  void ShowOpenDayArrows();
  void ShowArrows(int member, int arrows);

  TForm1& form_;
  QString clubFolder_;
  std::vector<ClubMember> members_;
  int opened_;
  QDate today_;
};
