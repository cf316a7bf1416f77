#include "app/restore_command.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QLockFile>
#include <cstdio>
#include <memory>

#include "app/data_folder_command.h"
#include "backup/record_restore.h"
#include "practice/data_folder_lock.h"
#include "practice/file_error.h"

namespace {

const char Synopsis[] = "Usage: kazenoki restore FILE [--data DIR] [--dry-run]\n";
const char Description[] =
    "Puts the record back from a backup archive; the days it does not hold stay. Prints\n"
    "\"add\", \"change\" or \"leave\" and the name of each file of the record, then backs up\n"
    "the record as it is, so that the restore can be undone, and restores it.\n";
const char Options[] = "  --dry-run           only print what the restore would do\n";

void PrintPlan(const RestorePlan& plan) {
  for (const RestoredFile& file : plan.added) std::printf("add %s\n", qPrintable(file.name));
  for (const RestoredFile& file : plan.changed) std::printf("change %s\n", qPrintable(file.name));
  for (const QString& name : plan.left) std::printf("leave %s\n", qPrintable(name));
}

}  // namespace

int RunRestoreCommand(int argc, char* argv[]) {
  QCoreApplication application(argc, argv);
  DataFolderCommand command("restore", Synopsis, Description, Options);
  const QCommandLineOption dryRun(QStringLiteral("dry-run"));
  command.AddOption(dryRun);
  if (const std::optional<int> status =
          command.Parse(application.arguments(), {QStringLiteral("FILE")}))
    return *status;
  const QString archive = command.parser().positionalArguments()[1];
  const QString& folder = command.dataFolder();

  try {
    // Held until the end, so that no window opens the record while its files are written.
    std::unique_ptr<QLockFile> lock;
    if (!command.parser().isSet(dryRun)) lock = LockDataFolder(folder);
    const RestorePlan plan = PlanRestore(archive, folder);
    if (!plan.refused.isEmpty())
      return command.Failure(RefusedEntriesMessage(archive, plan.refused));
    PrintPlan(plan);
    if (command.parser().isSet(dryRun)) return 0;
    const QString before = CarryOutRestore(plan, archive, folder, QDateTime::currentDateTime());
    if (!before.isEmpty())
      std::fprintf(stderr, "kazenoki restore: the record as it was is in %s\n", qPrintable(before));
  } catch (const FileError& error) {
    return command.Failure(error.message());
  }
  return 0;
}
