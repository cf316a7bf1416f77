#include "app/export_command.h"

#include <QCoreApplication>

#include "app/command_texts.h"
#include "app/period_command.h"
#include "practice/file_error.h"
#include "report/csv_export.h"

int RunExportCommand(int argc, char* argv[]) {
  QCoreApplication application(argc, argv);
  PeriodCommand command("export", {"kazenoki export --csv arrows|days [--data DIR] "
                                   "[--from YYYY-MM-DD] [--to YYYY-MM-DD] -o FILE",
                                   command_text::ExportDescription,
                                   {command_text::CsvOption, command_text::FileOption}});
  const QCommandLineOption csv(QStringLiteral("csv"), {}, QStringLiteral("arrows|days"));
  const QCommandLineOption output(QStringLiteral("o"), {}, QStringLiteral("FILE"));
  command.AddOption(csv);
  command.AddOption(output);
  if (const std::optional<int> status = command.Parse(application.arguments())) return *status;
  const QString table = command.parser().value(csv);
  if (table != QStringLiteral("arrows") && table != QStringLiteral("days"))
    return command.UsageError(CommandText(command_text::CsvRequired));
  const QString path = command.parser().value(output);
  if (path.isEmpty()) return command.Missing(QStringLiteral("-o FILE"));
  if (!command.ReadRecord()) return 1;

  try {
    SaveCsv(path, table == QStringLiteral("arrows") ? CsvTable::Arrows : CsvTable::Days,
            command.days());
  } catch (const FileError& error) {
    return command.Failure(error.message());
  }
  command.TellSkippedFiles();
  return 0;
}
