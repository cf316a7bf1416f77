// The reports: the day as an HTML file with a picture of its positions, shown in the
// user's browser for printing or saved under a chosen name.
#include <QFileInfo>
#include <QLabel>
#include <QLocale>

#include "report/form2.h"
#include "report/html_report.h"
#include "report/report_paths.h"
#include "ui/desktop_services.h"
#include "ui/form1.h"

namespace {

// One entry described as "HTMLファイル(*.htm,*.html)"; Qt takes the patterns from the
// last parentheses.
const QString SaveFilter = QStringLiteral("HTMLファイル(*.htm,*.html) (*.htm *.html)");

}  // namespace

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
  const QString path = dataFolder_ + QStringLiteral("Print.htm");
  if (!Guarded([&] { SaveToHTML(path); })) return;
  if (!desktop_.OpenDocument(path))
    desktop_.ShowError(this, QStringLiteral("ブラウザを起動できませんでした。\n"
                                            "印刷用のファイルは %1 に作成しました。")
                                 .arg(path));
}

void TForm1::toHTMLClick() {
  const std::optional<QString> chosen = desktop_.AskSaveFileName(this, SaveFilter, lastReportName_);
  if (!chosen) return;
  lastReportName_ = *chosen;
  const QString path = WithHtmExtension(*chosen);
  // Asked about the file that is written, which the new extension may make another one than
  // the name chosen.
  if (QFileInfo::exists(path) &&
      !desktop_.AskYesNo(
          this, QStringLiteral("上書き確認"),
          QStringLiteral("ファイル %1 は既に存在します。\n置き換えますか？").arg(path)))
    return;
  Guarded([&] { SaveToHTML(path); });
}

void TForm1::PrintSetupClick() { settingsDialog_.exec(); }
