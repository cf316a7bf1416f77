/*
 * Writes one archive of the record, either to a file the user names or to the backups folder. The
 * arguments are settled before the record is read. DataFolderCommand prints the errors and
 * supplies their exit status, while a success puts the path alone on standard output, where a
 * script can pick it up.
 */
#include "app/backup_command.h"

#include <QCoreApplication>
#include <QDateTime>
#include <cstdio>

#include "app/command_texts.h"
#include "app/data_folder_command.h"
#include "backup/record_backup.h"
#include "practice/file_error.h"
#include "report/skipped_files.h"

int RunBackupCommand(int argc, char* argv[]) {
  QCoreApplication application(argc, argv);
  DataFolderCommand command("backup", {"kazenoki backup [--data DIR] [-o FILE]",
                                       command_text::BackupDescription,
                                       {command_text::ArchiveOption}});
  const QCommandLineOption output(QStringLiteral("o"), {}, QStringLiteral("FILE"));
  command.AddOption(output);
  if (const std::optional<int> status = command.Parse(application.arguments())) return *status;
  const bool toFile = command.parser().isSet(output);
  // An empty value still counts as set, so without this test the backup would go to a file with no
  // name.
  if (toFile && command.parser().value(output).isEmpty())
    return command.UsageError(CommandText(command_text::OutputNeedsFile));
  if (toFile && command.RefusesOutput(command.parser().value(output))) return 1;

  BackupSummary summary;
  try {
    summary = toFile ? WriteBackup(command.dataFolder(), command.parser().value(output))
                     : BackUpRecord(command.dataFolder(), QDateTime::currentDateTime());
  } catch (const FileError& error) {
    return command.Failure(error.message());
  }
  std::printf("%s\n", qPrintable(summary.path));
  // Skipped files do not change the exit status, because the archive of the others has been
  // written.
  const QString skipped = SkippedFilesMessage(summary.skipped);
  if (!skipped.isEmpty()) std::fprintf(stderr, "%s\n", qPrintable(skipped));
  return 0;
}
