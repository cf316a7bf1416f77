/*
 * Gathers the open day's report afresh on each click and writes it as HTML. Printing and saving
 * both end in SaveToHTML, which collects the content from the day, the comment page, the panel and
 * the settings dialog; printing uses a fixed path, saving asks for one.
 */
#include "ui/day_report.h"

#include <QLabel>
#include <QLocale>
#include <QPushButton>

#include "practice/open_day.h"
#include "practice/written_files.h"
#include "report/form2.h"
#include "report/html_report.h"
#include "ui/comment_page.h"
#include "ui/day_panel.h"
#include "ui/guarded.h"

DayReport::DayReport(DayPanel& panel, const OpenDay& day, const CommentPage& comment,
                     TForm2& settingsDialog, DesktopServices& desktop)
    : panel_(panel),
      day_(day),
      comment_(comment),
      settingsDialog_(settingsDialog),
      desktop_(desktop),
      save_(desktop, HtmlFileFilter(), QStringLiteral(".htm")) {
  // The lambdas hold this while the connections last as long as the panel, so the report must
  // outlive the panel's last click.
  QObject::connect(panel.print, &QPushButton::clicked, &panel, [this] { printClick(); });
  QObject::connect(panel.toHTML, &QPushButton::clicked, &panel, [this] { toHTMLClick(); });
  QObject::connect(panel.PrintSetup, &QPushButton::clicked, &panel, [this] { PrintSetupClick(); });
}

// The report is of the day held, CurrentDate: the calendar's selection may have moved
// away from it by keyboard.
void DayReport::SaveToHTML(const QString& FileName) {
  ReportContent content;
  content.record = day_.record();
  content.commentLines = comment_.CommentLines();
  content.dateText = QLocale().toString(day_.date(), QLocale::ShortFormat);
  content.versionCaption = panel_.Label1->text();
  content.settings = settingsDialog_.Settings();
  SaveHtmlReport(FileName, content);
}

void DayReport::printClick() {
  // No separator is added here: the folder or PrintPageName must bring it.
  const QString path = day_.dataFolder() + PrintPageName;
  ShowInBrowser(desktop_, panel_.window(), path, [&] { SaveToHTML(path); });
}

void DayReport::toHTMLClick() {
  // Without a chosen path nothing is written.
  if (const std::optional<QString> path = save_.AskPath(panel_.window()))
    Guarded(desktop_, panel_.window(), [&] { SaveToHTML(*path); });
}

void DayReport::PrintSetupClick() { settingsDialog_.exec(); }
