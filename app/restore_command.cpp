/*
 * Restores a record in a fixed order: lock the data folder, plan, print the plan, then write. A
 * dry run leaves after the printing. The plan goes to standard output and the note on the record
 * as it was to standard error, so the list can be piped on its own.
 */
#include "app/restore_command.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QLockFile>
#include <cstdio>
#include <memory>

#include "app/command_texts.h"
#include "app/data_folder_command.h"
#include "backup/record_restore.h"
#include "practice/data_folder_lock.h"
#include "practice/file_error.h"

namespace {

void PrintPlan(const RestorePlan& plan) {
  for (const RestoredFile& file : plan.added) std::printf("add %s\n", qPrintable(file.name));
  for (const RestoredFile& file : plan.changed) std::printf("change %s\n", qPrintable(file.name));
  for (const QString& name : plan.left) std::printf("leave %s\n", qPrintable(name));
}

}  // namespace

int RunRestoreCommand(int argc, char* argv[]) {
  QCoreApplication application(argc, argv);
  DataFolderCommand command("restore", {"kazenoki restore FILE [--data DIR] [--dry-run]",
                                        command_text::RestoreDescription,
                                        {command_text::DryRunOption}});
  const QCommandLineOption dryRun(QStringLiteral("dry-run"));
  command.AddOption(dryRun);
  if (const std::optional<int> status =
          command.Parse(application.arguments(), {QStringLiteral("FILE")}))
    return *status;
  // Index 0 is the command's own name, so FILE is the second positional argument.
  const QString archive = command.parser().positionalArguments()[1];
  const QString& folder = command.dataFolder();

  try {
    // Held until the end, so that no window opens the record while its files are written.
    std::unique_ptr<QLockFile> lock;
    // Taken before PlanRestore(), so that no other holder of the lock changes the record between
    // the plan and the writing. A dry run writes nothing and goes without.
    if (!command.parser().isSet(dryRun)) lock = LockDataFolder(folder);
    const RestorePlan plan = PlanRestore(archive, folder);
    // One refused entry rejects the whole archive, before a plan line is printed or a file is
    // written.
    if (!plan.refused.isEmpty())
      return command.Failure(RefusedEntriesMessage(archive, plan.refused));
    PrintPlan(plan);
    if (command.parser().isSet(dryRun)) return 0;
    const QString before = CarryOutRestore(plan, archive, folder, QDateTime::currentDateTime());
    if (!before.isEmpty())
      std::fprintf(stderr, "%s\n",
                   qPrintable(CommandText(command_text::RecordAsItWas).arg(before)));
  } catch (const FileError& error) {
    return command.Failure(error.message());
  }
  return 0;
}
