#include "app/backup_command.h"

#include <QCoreApplication>
#include <QDateTime>
#include <cstdio>

#include "app/data_folder_command.h"
#include "backup/record_backup.h"
#include "practice/file_error.h"
#include "report/skipped_files.h"

namespace {

const char Synopsis[] = "Usage: kazenoki backup [--data DIR] [-o FILE]\n";
const char Description[] =
    "Saves the record (its day files and Setting.ini) as one zip archive and prints its path.\n"
    "Without -o, a new archive in the backups folder, which keeps the last 7 daily, 5 weekly\n"
    "and 12 monthly archives.\n";
const char Options[] = "  -o FILE             the archive to write instead\n";

}  // namespace

int RunBackupCommand(int argc, char* argv[]) {
  QCoreApplication application(argc, argv);
  DataFolderCommand command("backup", Synopsis, Description, Options);
  const QCommandLineOption output(QStringLiteral("o"), {}, QStringLiteral("FILE"));
  command.AddOption(output);
  if (const std::optional<int> status = command.Parse(application.arguments())) return *status;
  const bool toFile = command.parser().isSet(output);
  if (toFile && command.parser().value(output).isEmpty())
    return command.UsageError(QStringLiteral("-o needs a file"));
  if (toFile && command.RefusesOutput(command.parser().value(output))) return 1;

  BackupSummary summary;
  try {
    summary = toFile ? WriteBackup(command.dataFolder(), command.parser().value(output))
                     : BackUpRecord(command.dataFolder(), QDateTime::currentDateTime());
  } catch (const FileError& error) {
    return command.Failure(error.message());
  }
  std::printf("%s\n", qPrintable(summary.path));
  const QString skipped = SkippedFilesMessage(summary.skipped);
  if (!skipped.isEmpty()) std::fprintf(stderr, "%s\n", qPrintable(skipped));
  return 0;
}
