#include "app/export_command.h"

#include <QCoreApplication>

#include "app/period_command.h"
#include "practice/file_error.h"
#include "report/csv_export.h"

namespace {

const char Synopsis[] =
    "Usage: kazenoki export --csv arrows|days [--data DIR] [--from YYYY-MM-DD] "
    "[--to YYYY-MM-DD] -o FILE\n";
const char Description[] = "Writes the record of a period as CSV (UTF-8).\n";
const char Options[] =
    "  --csv arrows|days   a row for each arrow, or for each day\n"
    "  -o FILE             the file to write (required); - for standard output\n";

}  // namespace

int RunExportCommand(int argc, char* argv[]) {
  QCoreApplication application(argc, argv);
  PeriodCommand command("export", Synopsis, Description, Options);
  const QCommandLineOption csv(QStringLiteral("csv"), {}, QStringLiteral("arrows|days"));
  const QCommandLineOption output(QStringLiteral("o"), {}, QStringLiteral("FILE"));
  command.AddOption(csv);
  command.AddOption(output);
  if (const std::optional<int> status = command.Parse(application.arguments())) return *status;
  const QString table = command.parser().value(csv);
  if (table != QStringLiteral("arrows") && table != QStringLiteral("days"))
    return command.UsageError(QStringLiteral("--csv arrows or --csv days is required"));
  const QString path = command.parser().value(output);
  if (path.isEmpty()) return command.UsageError(QStringLiteral("-o FILE is required"));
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
