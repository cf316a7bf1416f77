/*
 * Connects the main window with the club's page, its shared record and the entry of a 立. The
 * page's signals arrive here, and ReadRecord brings the record up to date before the page, the CSV
 * file or the report uses it. It reads every member once and afterwards only those in workedOn_,
 * then lays the window's open day over what the files hold. Writes from the window or a 立 entry
 * lead to a backup of the folder concerned.
 */
#include "ui/club_room.h"

#include <QCoreApplication>
#include <QDir>
#include <QStandardPaths>
#include <QTabWidget>
#include <QVBoxLayout>
#include <algorithm>

#include "practice/file_error.h"
#include "report/club_csv.h"
#include "report/club_report.h"
#include "ui/club_page.h"
#include "ui/desktop_services.h"
#include "ui/form1.h"
#include "ui/guarded.h"
#include "ui/member_chooser.h"
#include "ui/tachi_entry.h"

// The members are initialised in the order the class declares them, so chooser_ and record_ take
// the list before members_ moves it away. Declaring members_ earlier would hand them an emptied
// list.
ClubRoom::ClubRoom(TForm1& form, DesktopServices& desktop, const QString& clubFolder,
                   std::vector<ClubMember> members, int opened, QDate today)
    : QObject(&form),
      form_(form),
      desktop_(desktop),
      chooser_(new MemberChooser(form, clubFolder, members, opened, today)),
      record_(members, DayParts::ResultsOnly),
      sheet_(new QWidget),
      csvSave_(desktop, CsvFileFilter(), QStringLiteral(".csv")),
      members_(std::move(members)) {
  form.PageControl->addTab(sheet_, QCoreApplication::translate("ClubRoom", "部"));
  connect(chooser_, &MemberChooser::memberOpened, this,
          [this](int member) { workedOn_.insert(member); });
  connect(&form, &TForm1::dayWritten, this,
          [this] { backups_.BackUpIfNoneToday(form_.openDay().dataFolder()); });
  // Waits for the tab to be shown, as building the page leads to reading every member's record.
  // The null test keeps it to one page.
  connect(form.PageControl, &QTabWidget::currentChanged, this, [this] {
    if (page_ == nullptr && form_.PageControl->currentWidget() == sheet_) BuildClubPage();
  });
}

void ClubRoom::BuildClubPage() {
  page_ = new ClubPage(record_, *form_.MonthCalendar, sheet_);
  connect(page_, &ClubPage::aboutToRead, this, &ClubRoom::ReadRecord);
  connect(page_, &ClubPage::memberDayChosen, this, &ClubRoom::OpenMemberDay);
  connect(page_, &ClubPage::csvExportClicked, this, &ClubRoom::CsvExportClick);
  connect(page_, &ClubPage::tachiEntryClicked, this, &ClubRoom::TachiEntryClick);
  connect(page_, &ClubPage::reportClicked, this, &ClubRoom::ReportClick);
  auto* layout = new QVBoxLayout(sheet_);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(page_);
  // Showing the page emits aboutToRead, so the connections above must stand by then; otherwise the
  // first table would be drawn from a record not yet read.
  page_->show();
}

void ClubRoom::ReadRecord() {
  const int open = chooser_->opened();
  // Added on each call, since the window can go on writing to the open member's record after the
  // set was last cleared.
  workedOn_.insert(open);
  Guarded(desktop_, &form_, [&] {
    if (recordRead_) {
      for (const int member : workedOn_) record_.ReadMember(member);
    } else {
      record_.Read();
      recordRead_ = true;
    }
    // Reached only when the reading threw nothing. After a failure the set stays as it was, and
    // the next call tries the same members again.
    workedOn_.clear();
  });
  // The open day counts as the window holds it, written or not.
  const OpenDay& day = form_.openDay();
  // Follows the reading, which would otherwise replace the window's unsaved arrows with the
  // file's. A date merely turned to, without a file or a change, is not entered as a day.
  if (day.onDisk() || day.isModified()) record_.SetDay(open, FiguresDay(day.date(), day.record()));
}

void ClubRoom::OpenMemberDay(int member, QDate date) {
  // When the switch does not take place, the date stays too, or another member's day would open.
  if (!chooser_->Choose(member)) return;
  if (date != form_.openDay().date()) {
    form_.MonthCalendar->setSelectedDate(date);
    // Setting the date from code does not count as a click in Qt, so the click's handler is called
    // by hand.
    form_.MonthCalendarClick();
  }
  form_.PageControl->setCurrentWidget(form_.TabSheet1);
}

void ClubRoom::CsvExportClick() {
  // The page may have been open for some time; reading again puts the window's latest arrows into
  // the file.
  ReadRecord();
  const auto [first, last] = page_->period();
  const QString name =
      QStringLiteral("部_%1_%2.csv").arg(first.toString(Qt::ISODate), last.toString(Qt::ISODate));
  const std::optional<QString> path = csvSave_.AskPath(&form_, name);
  if (path) Guarded(desktop_, &form_, [&] { SaveClubCsv(*path, record_, first, last); });
}

void ClubRoom::TachiEntryClick() {
  auto* entry = new TachiEntry(
      members_, form_.openDay().date(), desktop_,
      [this]() -> std::optional<QString> {
        // The window's unsaved arrows go to disk before the entry is given the folder. If that
        // fails, it gets no folder.
        if (!form_.SaveIfModified()) return std::nullopt;
        return form_.openDay().dataFolder();
      },
      &form_);
  // show() returns at once, so the entry outlives this call and has to delete itself when closed.
  entry->setAttribute(Qt::WA_DeleteOnClose);
  connect(entry, &TachiEntry::tachiChanged, this, &ClubRoom::TachiChanged);
  entry->show();
  entry->activateWindow();
  entry->setFocus();
}

void ClubRoom::TachiChanged(const std::vector<int>& members, QDate date) {
  for (const int member : members) backups_.BackUpIfNoneToday(members_[member].dataFolder);
  const int open = chooser_->opened();
  // The window needs reloading only if it shows one of the changed members on that very date.
  if (std::find(members.begin(), members.end(), open) != members.end() &&
      form_.openDay().date() == date) {
    // Read again, as a click on the open date does.
    form_.MonthCalendar->setSelectedDate(date);
    form_.MonthCalendarClick();
  }
  chooser_->ShowTodaysArrows();
  // A record not read yet needs no patching: the first ReadRecord reads it whole, this 立 included.
  if (!recordRead_) return;
  for (const int member : members) record_.ReadDay(member, date);
  if (page_ != nullptr) page_->ShowFigures();
}

void ClubRoom::ReportClick() {
  ReadRecord();
  const auto [first, last] = page_->period();
  const QString folder = QStandardPaths::writableLocation(QStandardPaths::CacheLocation);
  const QString path = folder + QStringLiteral("/Club.htm");
  // Opens the report only if both the folder and the file were made. A failed mkpath only returns
  // false, so it is turned into an exception to end the step as a failed save would.
  if (Guarded(desktop_, &form_, [&] {
        if (!QDir().mkpath(folder))
          throw FileError(
              QCoreApplication::translate("ClubRoom", "フォルダ %1 を作成できません").arg(folder));
        SaveClubReport(path, record_, first, last, form_.MonthCalendar->today());
      }))
    desktop_.OpenDocument(path);
}
