#include "app/period_command.h"

#include <QCoreApplication>
#include <algorithm>
#include <cstdio>
#include <utility>

#include "report/skipped_files.h"

namespace {

const char SharedOptions[] =
    "  --data DIR          the data folder (default: data/ beside the program)\n"
    "  --from YYYY-MM-DD   the first day (default: the first recorded day)\n"
    "  --to YYYY-MM-DD     the last day (default: the last recorded day)\n";

// A date exactly as YYYY-MM-DD.
std::optional<QDate> DateOption(const QString& text) {
  const QDate date = QDate::fromString(text, QStringLiteral("yyyy-MM-dd"));
  if (text.size() != 10 || !date.isValid()) return std::nullopt;
  return date;
}

}  // namespace

PeriodCommand::PeriodCommand(const char* name, const char* synopsis, const char* description,
                             const char* ownOptions)
    : name_(name),
      synopsis_(synopsis),
      description_(description),
      ownOptions_(ownOptions),
      dataOption_(QStringLiteral("data"), {}, QStringLiteral("DIR")),
      fromOption_(QStringLiteral("from"), {}, QStringLiteral("YYYY-MM-DD")),
      toOption_(QStringLiteral("to"), {}, QStringLiteral("YYYY-MM-DD")),
      helpOption_(QStringList{QStringLiteral("h"), QStringLiteral("help")}) {
  parser_.addOptions({dataOption_, fromOption_, toOption_, helpOption_});
}

PeriodCommand::~PeriodCommand() = default;

std::optional<int> PeriodCommand::Parse(const QStringList& arguments) {
  if (!parser_.parse(arguments)) return UsageError(parser_.errorText());
  if (parser_.isSet(helpOption_)) {
    std::fputs(synopsis_, stdout);
    std::fputs(description_, stdout);
    std::fputs(SharedOptions, stdout);
    std::fputs(ownOptions_, stdout);
    return 0;
  }
  if (parser_.positionalArguments().size() != 1)
    return UsageError(
        QStringLiteral("unexpected argument: %1").arg(parser_.positionalArguments()[1]));

  for (const auto& [option, date] :
       {std::pair(&fromOption_, &from_), std::pair(&toOption_, &to_)}) {
    if (!parser_.isSet(*option)) continue;
    *date = DateOption(parser_.value(*option));
    if (!*date)
      return UsageError(QStringLiteral("not a date (YYYY-MM-DD): %1").arg(parser_.value(*option)));
  }
  if (from_ && to_ && *to_ < *from_) return UsageError(QStringLiteral("--from is later than --to"));

  folder_ = parser_.isSet(dataOption_)
                ? parser_.value(dataOption_)
                : QCoreApplication::applicationDirPath() + QStringLiteral("/data");
  if (folder_.isEmpty()) return UsageError(QStringLiteral("--data needs a folder"));
  if (!folder_.endsWith(u'/')) folder_ += u'/';
  return std::nullopt;
}

bool PeriodCommand::ReadRecord() {
  history_ = std::make_unique<PracticeHistory>(folder_);
  history_->Refresh();
  if (!history_->folderError().isEmpty()) {
    Failure(QStringLiteral("%1: %2").arg(folder_, history_->folderError()));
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

int PeriodCommand::UsageError(const QString& message) const {
  std::fprintf(stderr, "kazenoki %s: %s\n%s", name_, qPrintable(message), synopsis_);
  return 2;
}

int PeriodCommand::Failure(const QString& message) const {
  std::fprintf(stderr, "kazenoki %s: %s\n", name_, qPrintable(message));
  return 1;
}
