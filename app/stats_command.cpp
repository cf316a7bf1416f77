/*
 * Gathers the period's days in memory, computes the figures over them in one call and prints the
 * JSON with a closing newline. Success is reported only after standard output has been flushed.
 */
#include "app/stats_command.h"

#include <QCoreApplication>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <vector>

#include "app/command_texts.h"
#include "app/period_command.h"
#include "practice/figures_day.h"
#include "practice/figures_json.h"
#include "practice/period_figures.h"

int RunStatsCommand(int argc, char* argv[]) {
  QCoreApplication application(argc, argv);
  PeriodCommand command("stats",
                        {"kazenoki stats [--data DIR] [--from YYYY-MM-DD] [--to YYYY-MM-DD] --json",
                         command_text::StatsDescription,
                         {command_text::JsonOption}});
  const QCommandLineOption json(QStringLiteral("json"));
  command.AddOption(json);
  if (const std::optional<int> status = command.Parse(application.arguments())) return *status;
  // Required although it is a bare switch: without it the command ends before the history is read.
  if (!command.parser().isSet(json)) return command.Missing(QStringLiteral("--json"));
  std::vector<FiguresDay> days;
  // ReadDays() has already reported its failure, so only the status is returned here. It must run
  // before first(), last() and skippedFiles() are asked, since it sets what they return.
  if (!command.ReadDays([&](const RecordedDay& day) { days.emplace_back(day); })) return 1;

  const PeriodFigures figures = FiguresOfPeriod(command.first(), command.last(), days);
  std::fputs((FiguresJson(figures, command.skippedFiles()) + '\n').constData(), stdout);
  // Output that did not arrive (a full disk, a closed pipe) is no success.
  if (std::fflush(stdout) != 0)
    return command.Failure(QString::fromLocal8Bit(std::strerror(errno)));
  return 0;
}
