#pragma once

#include <QCommandLineOption>
#include <QDate>
#include <QString>
#include <QStringList>
#include <memory>
#include <optional>
#include <span>

#include "app/data_folder_command.h"
#include "practice/practice_history.h"

// What the commands over a period of the record share beside the data folder: the options
// --from YYYY-MM-DD and --to YYYY-MM-DD, their rules and messages, and reading the record.
// A bound not given is the first or the last recorded day (and never crosses the other
// bound); with no recorded day at all, the period has no valid dates.
class PeriodCommand : public DataFolderCommand {
 public:
  // As DataFolderCommand's; --help prints --from and --to before the command's options.
  PeriodCommand(const char* name, CommandHelp help);
  ~PeriodCommand();

  // Parses the program's arguments (the command's name among them). nullopt when the
  // command goes on; otherwise the exit status: 0 after printing the help, 2 after a
  // usage error.
  std::optional<int> Parse(const QStringList& arguments);

  // Reads every day file of the data folder. False when the folder cannot be read: the
  // system's message is then on standard error.
  bool ReadRecord();
  // After ReadRecord(): the record, the period asked for and its recorded days.
  const PracticeHistory& history() const { return *history_; }
  QDate first() const { return first_; }
  QDate last() const { return last_; }
  std::span<const RecordedDay> days() const { return history_->Days(first_, last_); }

  // Names the day files that ReadRecord() left out, on standard error.
  void TellSkippedFiles() const;

 private:
  QCommandLineOption fromOption_;
  QCommandLineOption toOption_;
  std::optional<QDate> from_;  // as given
  std::optional<QDate> to_;
  std::unique_ptr<PracticeHistory> history_;
  QDate first_;
  QDate last_;
};
