#pragma once

#include <QDate>
#include <QObject>
#include <QString>
#include <set>
#include <vector>

#include "backup/daily_backups.h"
#include "practice/club_members.h"
#include "practice/club_record.h"
#include "ui/save_as.h"

class ClubPage;
class DesktopServices;
class MemberChooser;
class TForm1;

// A club in the main window: the member chooser at the window's left, and the 部 page
// beside 分析, built when its tab is first shown, over every member's record. The window
// itself gains nothing but the switch of its record (TForm1::OpenDataFolder). Each record
// the window writes into, the open member's or one a 立 goes to, is backed up once a day
// after its first write, as a single archer's window backs up its own: the club's
// computer may hold the only copy of a 立 entered there.
class ClubRoom : public QObject {
  Q_OBJECT
 public:
  // The window works on member opened's record already. clubFolder ends with "/".
  ClubRoom(TForm1& form, DesktopServices& desktop, const QString& clubFolder,
           std::vector<ClubMember> members, int opened, QDate today);

  MemberChooser& chooser() { return *chooser_; }

 private:
  void BuildClubPage();
  // Reads the members' records when first asked; later again those the window has worked
  // on since; and the open day as the window holds it.
  void ReadRecord();
  // Switches to member's record, then to date, on the hit grid.
  void OpenMemberDay(int member, QDate date);
  // Saves the table of the 部 page's period as CSV under a name the user chooses.
  void CsvExportClick();
  // Shows the club's report of the 部 page's period in the browser. It is written in the
  // user's cache folder, apart from the members' records, which a sync tool shares.
  void ReportClick();
  // Opens the entry of one 立 for five, on the window's day.
  void TachiEntryClick();
  // A 立 changed these members' days of date: the window, the chooser and the 部 page
  // show them as they are now.
  void TachiChanged(const std::vector<int>& members, QDate date);

  TForm1& form_;
  DesktopServices& desktop_;
  MemberChooser* chooser_;
  ClubRecord record_;
  bool recordRead_ = false;
  std::set<int> workedOn_;  // the members whose records the window has had open since
  QWidget* sheet_;
  ClubPage* page_ = nullptr;
  SaveAs csvSave_;
  std::vector<ClubMember> members_;
  DailyBackups backups_;
};
