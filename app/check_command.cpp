/*
 * Runs three searches over one data folder and prints a line for each finding. The searches share
 * the report lambda, which also counts, and once the folder has been listed that count alone
 * decides between exit status 0 and 1.
 */
#include "app/check_command.h"

#include <QCoreApplication>
#include <cstdio>

#include "app/command_texts.h"
#include "app/data_folder_command.h"
#include "practice/day_files.h"
#include "practice/file_error.h"
#include "practice/file_io.h"
#include "practice/save_leftovers.h"

int RunCheckCommand(int argc, char* argv[]) {
  QCoreApplication application(argc, argv);
  DataFolderCommand command("check",
                            {"kazenoki check [--data DIR]", command_text::CheckDescription, {}});
  if (const std::optional<int> status = command.Parse(application.arguments())) return *status;
  const QString& folder = command.dataFolder();
  const DayFileListing days = ListDayFiles(folder);
  // Stops here, since the empty list of a folder that cannot be listed would pass for a record
  // with nothing to report.
  if (!days.error.isEmpty())
    return command.Failure(QStringLiteral("%1: %2").arg(folder, days.error));

  int found = 0;
  const auto report = [&found](const QString& line) {
    std::printf("%s\n", qPrintable(line));
    ++found;
  };
  for (const ConflictCopy& copy : ListConflictCopies(folder))
    report(
        CommandText(command_text::ConflictCopyOf).arg(copy.name, copy.date.toString(Qt::ISODate)));
  for (const DayFileName& day : days.files) {
    // The bytes are dropped, as only whether the read throws matters. The try sits inside the loop
    // so that one unreadable file does not hide the next.
    try {
      ReadFileBytes(folder + day.name);
    } catch (const FileError& error) {
      report(QStringLiteral("%1: %2").arg(day.name, error.message()));
    }
  }
  for (const SaveLeftover& leftover : FindSaveLeftovers(folder))
    report(CommandText(command_text::LeftoverOf).arg(leftover.path));
  return found == 0 ? 0 : 1;
}
