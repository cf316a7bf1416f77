#include "app/period_command.h"

#include <algorithm>
#include <cstdio>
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
  if (text.size() != 10 || !date.isValid()) return std::nullopt;
  return date;
}

}  // namespace

PeriodCommand::PeriodCommand(const char* name, CommandHelp help)
    : DataFolderCommand(name, WithPeriodOptions(std::move(help))),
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

bool PeriodCommand::ReadRecord() {
  history_ = std::make_unique<PracticeHistory>(dataFolder());
  history_->Refresh();
  if (!history_->folderError().isEmpty()) {
    Failure(QStringLiteral("%1: %2").arg(dataFolder(), history_->folderError()));
    return false;
  }
  const auto days = history_->AllDays();
  first_ = from_.value_or(QDate());
  last_ = to_.value_or(QDate());
  if (!days.empty()) {
    if (!from_) first_ = to_ ? std::min(days.front().date(), *to_) : days.front().date();
    if (!to_) last_ = from_ ? std::max(days.back().date(), *from_) : days.back().date();
  } else {
    if (!from_) first_ = last_;
    if (!to_) last_ = first_;
  }
  return true;
}

void PeriodCommand::TellSkippedFiles() const {
  const QString message = SkippedFilesMessage(history_->skippedFileNames());
  if (!message.isEmpty()) std::fprintf(stderr, "%s\n", qPrintable(message));
}
