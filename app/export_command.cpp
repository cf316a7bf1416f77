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
  if (command.RefusesOutput(path)) return 1;

  // The rows go to the file as the days are read. A data folder that cannot be read ends
  // the writing before the file is put in place, which leaves it as it was.
  struct UnreadableFolder {};
  try {
    SaveCsv(path, table == QStringLiteral("arrows") ? CsvTable::Arrows : CsvTable::Days,
            [&](const DayVisitor& visit) {
              if (!command.ReadDays(visit)) throw UnreadableFolder();
            });
  } catch (const FileError& error) {
    return command.Failure(error.message());
  } catch (const UnreadableFolder&) {
    return 1;
  }
  command.TellSkippedFiles();
  return 0;
}
