#pragma once

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QDate>
#include <QString>
#include <QStringList>
#include <memory>
#include <optional>
#include <span>

#include "practice/practice_history.h"

// What the commands over a period of the record share: the options --data DIR, --from
// YYYY-MM-DD, --to YYYY-MM-DD and --help, their rules and messages, and reading the
// record. The data folder is data/ beside the program unless --data names another; a
// bound not given is the first or the last recorded day (and never crosses the other
// bound); with no recorded day at all, the period has no valid dates.
class PeriodCommand {
 public:
  // name: the command's; synopsis: its usage line, shown with every usage error. --help
  // prints the synopsis, the description, the shared options and then ownOptions.
  PeriodCommand(const char* name, const char* synopsis, const char* description,
                const char* ownOptions);
  ~PeriodCommand();

  // An option of the command's own; before Parse().
  void AddOption(const QCommandLineOption& option) { parser_.addOption(option); }

  // Parses the program's arguments (the command's name among them). nullopt when the
  // command goes on; otherwise the exit status: 0 after printing the help, 2 after a
  // usage error.
  std::optional<int> Parse(const QStringList& arguments);
  const QCommandLineParser& parser() const { return parser_; }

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

  // "kazenoki NAME: message" and the synopsis on standard error; returns 2.
  int UsageError(const QString& message) const;
  // "kazenoki NAME: message" on standard error; returns 1.
  int Failure(const QString& message) const;

 private:
  const char* name_;
  const char* synopsis_;
  const char* description_;
  const char* ownOptions_;
  QCommandLineParser parser_;
  QCommandLineOption dataOption_;
  QCommandLineOption fromOption_;
  QCommandLineOption toOption_;
  QCommandLineOption helpOption_;
  std::optional<QDate> from_;  // as given
  std::optional<QDate> to_;
  QString folder_;  // ends with "/"
  std::unique_ptr<PracticeHistory> history_;
  QDate first_;
  QDate last_;
};
