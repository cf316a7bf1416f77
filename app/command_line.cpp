/*
 * Looks the first argument up in a table of commands and hands the whole argument list to the one
 * that matches. No application object is made before that, since Qt allows one at a time and each
 * command makes its own. Help and an unknown name create one here, because their translated texts
 * need it.
 */
#include "app/command_line.h"

#include <QCoreApplication>
#include <array>
#include <cstdio>
#include <string_view>

#include "app/backup_command.h"
#include "app/check_command.h"
#include "app/club_command.h"
#include "app/command_language.h"
#include "app/command_texts.h"
#include "app/export_command.h"
#include "app/merge_command.h"
#include "app/report_command.h"
#include "app/restore_command.h"
#include "app/stats_command.h"

namespace {

struct Command {
  const char* name;
  const char* summary;  // of command_text
  int (*run)(int argc, char* argv[]);
};

// A row here makes a command both callable and listed in the help, which keeps this order.
const std::array Commands{
    Command{"stats", command_text::StatsSummary, RunStatsCommand},
    Command{"export", command_text::ExportSummary, RunExportCommand},
    Command{"report", command_text::ReportSummary, RunReportCommand},
    Command{"backup", command_text::BackupSummary, RunBackupCommand},
    Command{"restore", command_text::RestoreSummary, RunRestoreCommand},
    Command{"check", command_text::CheckSummary, RunCheckCommand},
    Command{"merge", command_text::MergeSummary, RunMergeCommand},
    Command{"club", command_text::ClubSummary, RunClubCommand},
};

void PrintUsage(std::FILE* out) {
  std::fprintf(out, "%s\n", qPrintable(CommandText(command_text::ProgramUsage)));
  // Names are padded to 10 characters so that the summaries line up; a longer name would push its
  // summary to the right.
  for (const Command& command : Commands)
    std::fprintf(out, "  %-10s %s\n", command.name, qPrintable(CommandText(command.summary)));
  std::fprintf(out, "\n%s\n", qPrintable(CommandText(command_text::CommandHelp)));
}

}  // namespace

int RunCommandLine(int argc, char* argv[]) {
  const std::string_view name = argv[1];
  if (name == "--version") {
    std::puts("kazenoki " KAZENOKI_VERSION);
    return 0;
  }
  // argv goes on unshifted, so the command's name stays the first positional argument, which
  // DataFolderCommand::Parse() counts on.
  for (const Command& command : Commands)
    if (name == std::string_view(command.name)) return command.run(argc, argv);
  // The program's own help, or a command it does not know.
  QCoreApplication application(argc, argv);
  UseCommandLineLanguage();
  if (name == "--help" || name == "-h" || name == "help") {
    PrintUsage(stdout);
    return 0;
  }
  std::fprintf(
      stderr, "%s\n",
      qPrintable(CommandText(command_text::UnknownCommand).arg(QString::fromLocal8Bit(argv[1]))));
  PrintUsage(stderr);
  return 2;
}
