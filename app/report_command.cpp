#include "app/report_command.h"

#include <QApplication>
#include <utility>
#include <vector>

#include "app/command_texts.h"
#include "app/period_command.h"
#include "practice/file_error.h"
#include "report/period_report_content.h"

int RunReportCommand(int argc, char* argv[]) {
  // The report's pictures are drawn as the window draws them, on the offscreen platform,
  // which needs no display. What Qt notes while starting it outside a desktop session (a
  // scheduled job has no runtime folder) is not for the command's reader.
  qputenv("QT_QPA_PLATFORM", "offscreen");
  const QtMessageHandler handler =
      qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {});
  QApplication application(argc, argv);
  qInstallMessageHandler(handler);
  PeriodCommand command(
      "report", {"kazenoki report [--data DIR] [--from YYYY-MM-DD] [--to YYYY-MM-DD] -o FILE.htm",
                 command_text::ReportDescription,
                 {command_text::PageOption}});
  const QCommandLineOption output(QStringLiteral("o"), {}, QStringLiteral("FILE.htm"));
  command.AddOption(output);
  if (const std::optional<int> status = command.Parse(application.arguments())) return *status;
  const QString path = command.parser().value(output);
  if (path.isEmpty()) return command.Missing(QStringLiteral("-o FILE.htm"));
  if (command.RefusesOutput(path)) return 1;
  std::vector<FiguresDay> days;
  if (!command.ReadDays([&](const RecordedDay& day) { days.emplace_back(day); })) return 1;

  try {
    // The days' table and comments are read again as the page is written.
    SavePeriodReport(path,
                     MakePeriodReportContent(command.first(), command.last(), std::move(days),
                                             QDate::currentDate()),
                     command.days());
  } catch (const FileError& error) {
    return command.Failure(error.message());
  }
  command.TellSkippedFiles();
  return 0;
}
