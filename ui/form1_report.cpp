// The reports: the day as an HTML file with a picture of its positions, shown in the
// user's browser for printing or saved under a chosen name.
#include <QLabel>
#include <QLocale>

#include "practice/written_files.h"
#include "report/form2.h"
#include "report/html_report.h"
#include "ui/desktop_services.h"
#include "ui/form1.h"

// The report is of the day held, CurrentDate: the calendar's selection may have moved
// away from it by keyboard.
void TForm1::SaveToHTML(const QString& FileName) {
  ReportContent content;
  content.record = record_;
  content.commentLines = CommentLines();
  content.dateText = QLocale().toString(record_.CurrentDate, QLocale::ShortFormat);
  content.versionCaption = Label1->text();
  content.settings = settingsDialog_.Settings();
  SaveHtmlReport(FileName, content);
}

void TForm1::printClick() {
  const QString path = dataFolder_ + PrintPageName;
  ShowInBrowser(path, [&] { SaveToHTML(path); });
}

void TForm1::toHTMLClick() {
  if (const std::optional<QString> path = dayReportSave_.AskPath(this))
    Guarded([&] { SaveToHTML(*path); });
}

void TForm1::PrintSetupClick() { settingsDialog_.exec(); }

void TForm1::ShowInBrowser(const QString& path, const std::function<void()>& write) {
  if (!Guarded(write)) return;
  if (!desktop_.OpenDocument(path))
    desktop_.ShowError(this, QStringLiteral("ブラウザを起動できませんでした。\n"
                                            "印刷用のファイルは %1 に作成しました。")
                                 .arg(path));
}
