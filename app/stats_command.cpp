#include "app/stats_command.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDate>
#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <optional>

#include "practice/figures_json.h"
#include "practice/period_figures.h"
#include "practice/practice_history.h"

namespace {

const char Synopsis[] =
    "Usage: kazenoki stats [--data DIR] [--from YYYY-MM-DD] [--to YYYY-MM-DD] --json\n";
const char Options[] =
    "Prints the figures of a period as one JSON object.\n"
    "  --data DIR          the data folder (default: data/ beside the program)\n"
    "  --from YYYY-MM-DD   the first day (default: the first recorded day)\n"
    "  --to YYYY-MM-DD     the last day (default: the last recorded day)\n"
    "  --json              write JSON (required)\n";

int UsageError(const QString& message) {
  std::fprintf(stderr, "kazenoki stats: %s\n%s", qPrintable(message), Synopsis);
  return 2;
}

// A date exactly as YYYY-MM-DD.
std::optional<QDate> DateOption(const QString& text) {
  const QDate date = QDate::fromString(text, QStringLiteral("yyyy-MM-dd"));
  if (text.size() != 10 || !date.isValid()) return std::nullopt;
  return date;
}

struct Period {
  QDate first;
  QDate last;
};

// The period asked for, its missing bounds taken from the recorded days.
Period PeriodOf(std::optional<QDate> from, std::optional<QDate> to,
                std::span<const RecordedDay> days) {
  Period period{from.value_or(QDate()), to.value_or(QDate())};
  if (!days.empty()) {
    if (!from) period.first = to ? std::min(days.front().date(), *to) : days.front().date();
    if (!to) period.last = from ? std::max(days.back().date(), *from) : days.back().date();
  } else {
    if (!from) period.first = period.last;
    if (!to) period.last = period.first;
  }
  return period;
}

}  // namespace

int RunStatsCommand(int argc, char* argv[]) {
  QCoreApplication application(argc, argv);
  QCommandLineParser parser;
  const QCommandLineOption data(QStringLiteral("data"), {}, QStringLiteral("DIR"));
  const QCommandLineOption from(QStringLiteral("from"), {}, QStringLiteral("YYYY-MM-DD"));
  const QCommandLineOption to(QStringLiteral("to"), {}, QStringLiteral("YYYY-MM-DD"));
  const QCommandLineOption json(QStringLiteral("json"));
  const QCommandLineOption help(QStringList{QStringLiteral("h"), QStringLiteral("help")});
  parser.addOptions({data, from, to, json, help});
  if (!parser.parse(application.arguments())) return UsageError(parser.errorText());
  if (parser.isSet(help)) {
    std::fputs(Synopsis, stdout);
    std::fputs(Options, stdout);
    return 0;
  }
  if (parser.positionalArguments().size() != 1)
    return UsageError(
        QStringLiteral("unexpected argument: %1").arg(parser.positionalArguments()[1]));
  if (!parser.isSet(json)) return UsageError(QStringLiteral("--json is required"));

  std::optional<QDate> first;
  std::optional<QDate> last;
  for (const QCommandLineOption* option : {&from, &to}) {
    if (!parser.isSet(*option)) continue;
    const std::optional<QDate> date = DateOption(parser.value(*option));
    if (!date)
      return UsageError(QStringLiteral("not a date (YYYY-MM-DD): %1").arg(parser.value(*option)));
    (option == &from ? first : last) = date;
  }
  if (first && last && *last < *first)
    return UsageError(QStringLiteral("--from is later than --to"));

  QString folder = parser.isSet(data)
                       ? parser.value(data)
                       : QCoreApplication::applicationDirPath() + QStringLiteral("/data");
  if (folder.isEmpty()) return UsageError(QStringLiteral("--data needs a folder"));
  if (!folder.endsWith(u'/')) folder += u'/';

  PracticeHistory history(folder);
  history.Refresh();
  if (!history.folderError().isEmpty()) {
    std::fprintf(stderr, "kazenoki stats: %s: %s\n", qPrintable(folder),
                 qPrintable(history.folderError()));
    return 1;
  }
  const Period period = PeriodOf(first, last, history.AllDays());
  const PeriodFigures figures =
      FiguresOfPeriod(period.first, period.last, history.Days(period.first, period.last));
  std::fputs((FiguresJson(figures, history.skippedFiles()) + '\n').constData(), stdout);
  // Output that did not arrive (a full disk, a closed pipe) is no success.
  if (std::fflush(stdout) != 0) {
    std::fprintf(stderr, "kazenoki stats: %s\n", std::strerror(errno));
    return 1;
  }
  return 0;
}
