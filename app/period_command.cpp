/*
 * Settles a command's period in two stages. Parse() checks the options and fills from_ and to_;
 * ReadDays() then turns them into first_ and last_, taking the days it read for an absent bound.
 * days() and TellSkippedFiles() work on what ReadDays() stored, so they come after it.
 */
#include "app/period_command.h"

#include <cstdio>
#include <tuple>
#include <utility>

#include "app/command_texts.h"
#include "report/skipped_files.h"

namespace {

CommandHelp WithPeriodOptions(CommandHelp help) {
  help.options.insert(help.options.begin(), {command_text::FromOption, command_text::ToOption});
  return help;
}

// A date exactly as YYYY-MM-DD.
std::optional<QDate> DateOption(const QString& text) {
  const QDate date = QDate::fromString(text, QStringLiteral("yyyy-MM-dd"));
  // The length must be ten as well as the date valid: 2026-02-30 has the right length but is no
  // date, so it is refused.
  if (text.size() != 10 || !date.isValid()) return std::nullopt;
  return date;
}

}  // namespace

PeriodCommand::PeriodCommand(const char* name, CommandHelp help, CommandFolder folder)
    : DataFolderCommand(name, WithPeriodOptions(std::move(help)), folder),
      fromOption_(QStringLiteral("from"), {}, QStringLiteral("YYYY-MM-DD")),
      toOption_(QStringLiteral("to"), {}, QStringLiteral("YYYY-MM-DD")) {
  AddOption(fromOption_);
  AddOption(toOption_);
}

PeriodCommand::~PeriodCommand() = default;

std::optional<int> PeriodCommand::Parse(const QStringList& arguments) {
  if (const std::optional<int> status = DataFolderCommand::Parse(arguments)) return status;
  for (const auto& [option, date] :
       {std::pair(&fromOption_, &from_), std::pair(&toOption_, &to_)}) {
    if (!parser().isSet(*option)) continue;
    *date = DateOption(parser().value(*option));
    if (!*date) return UsageError(CommandText(command_text::NotADate).arg(parser().value(*option)));
  }
  if (from_ && to_ && *to_ < *from_) return UsageError(CommandText(command_text::FromAfterTo));
  return std::nullopt;
}

bool PeriodCommand::ReadDays(const DayVisitor& visit) {
  QDate firstDay;
  QDate lastDay;
  // Relies on the days coming in date order: the first call fixes firstDay and each call moves
  // lastDay on, so days on the 3rd, 5th and 9th give the 3rd and the 9th.
  const DayReading reading = ReadEachDay(dataFolder(), from_.value_or(QDate()),
                                         to_.value_or(QDate()), [&](const RecordedDay& day) {
                                           if (!firstDay.isValid()) firstDay = day.date();
                                           lastDay = day.date();
                                           visit(day);
                                         });
  // Returns before the members are set, so a failed reading leaves the bounds and the skipped
  // names as they were.
  if (!reading.folderError.isEmpty()) {
    Failure(QStringLiteral("%1: %2").arg(dataFolder(), reading.folderError));
    return false;
  }
  skippedFileNames_ = reading.skippedFileNames;
  std::tie(first_, last_) = Bounds(firstDay, lastDay);
  return true;
}

std::pair<QDate, QDate> PeriodCommand::Bounds(QDate firstRead, QDate lastRead) const {
  // With only --from 2026-01-10 and days read from the 12th to the 20th, the result is the 10th to
  // the 20th. With only --to 2026-01-31 and nothing read, first falls back to the 31st too.
  const QDate first = from_.value_or(firstRead.isValid() ? firstRead : to_.value_or(QDate()));
  return {first, to_.value_or(lastRead.isValid() ? lastRead : first)};
}

// The returned function holds this, so the command must outlive it. A file skipped in both
// readings is listed once, which keeps skippedFiles() from counting it twice.
DaySource PeriodCommand::days() {
  return [this](const DayVisitor& visit) {
    const DayReading reading = ReadEachDay(dataFolder(), first_, last_, visit);
    // A file that could not be read this time is left out too.
    for (const QString& name : reading.skippedFileNames)
      if (!skippedFileNames_.contains(name)) skippedFileNames_.append(name);
  };
}

void PeriodCommand::TellSkippedFiles() const {
  const QString message = SkippedFilesMessage(skippedFileNames_);
  if (!message.isEmpty()) std::fprintf(stderr, "%s\n", qPrintable(message));
}
