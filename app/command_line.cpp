#include "app/command_line.h"

#include <array>
#include <cstdio>
#include <string_view>

#include "app/backup_command.h"
#include "app/export_command.h"
#include "app/report_command.h"
#include "app/restore_command.h"
#include "app/stats_command.h"

namespace {

struct Command {
  const char* name;
  const char* summary;
  int (*run)(int argc, char* argv[]);
};

const std::array Commands{
    Command{"stats", "print the figures of a period as JSON", RunStatsCommand},
    Command{"export", "write the record of a period as CSV", RunExportCommand},
    Command{"report", "write the report of a period as an HTML page", RunReportCommand},
    Command{"backup", "save the record as a zip archive", RunBackupCommand},
    Command{"restore", "put the record back from a backup archive", RunRestoreCommand},
};

void PrintUsage(std::FILE* out) {
  std::fputs(
      "Usage: kazenoki [COMMAND [OPTIONS]]\n"
      "Without a command, the record window opens.\n\n"
      "Commands:\n",
      out);
  for (const Command& command : Commands)
    std::fprintf(out, "  %-10s %s\n", command.name, command.summary);
  std::fputs(
      "\nkazenoki COMMAND --help shows the options of a command.\n"
      "kazenoki --version prints the version.\n",
      out);
}

}  // namespace

int RunCommandLine(int argc, char* argv[]) {
  const std::string_view name = argv[1];
  if (name == "--help" || name == "-h" || name == "help") {
    PrintUsage(stdout);
    return 0;
  }
  if (name == "--version") {
    std::puts("kazenoki " KAZENOKI_VERSION);
    return 0;
  }
  for (const Command& command : Commands)
    if (name == std::string_view(command.name)) return command.run(argc, argv);
  std::fprintf(stderr, "kazenoki: unknown command: %s\n", argv[1]);
  PrintUsage(stderr);
  return 2;
}
