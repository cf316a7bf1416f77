#pragma once

#include <QCommandLineOption>
#include <QDate>
#include <QString>
#include <QStringList>
#include <optional>
#include <utility>

#include "app/data_folder_command.h"
#include "practice/day_reading.h"

// What the commands over a period of the history share beside the data folder: the options
// --from YYYY-MM-DD and --to YYYY-MM-DD, their rules and messages, and reading the history.
// A bound not given is the first or the last recorded day (and never crosses the other
// bound); with no recorded day at all, the period has no valid dates.
class PeriodCommand : public DataFolderCommand {
 public:
  // As DataFolderCommand's; --help prints --from and --to before the command's options.
  PeriodCommand(const char* name, CommandHelp help, CommandFolder folder = CommandFolder::Data);
  ~PeriodCommand();

  // Parses the program's arguments (the command's name among them). nullopt when the
  // command goes on; otherwise the exit status: 0 after printing the help, 2 after a
  // usage error.
  std::optional<int> Parse(const QStringList& arguments);

  // Reads the day files of the period asked for, one at a time in date order, and hands
  // each day to visit: a long record is never held whole. Sets the period's bounds. False
  // when the folder cannot be read: the system's message is then on standard error.
  bool ReadDays(const DayVisitor& visit);
  // After Parse(): --from and --to as given; invalid when not.
  QDate from() const { return from_.value_or(QDate()); }
  QDate to() const { return to_.value_or(QDate()); }
  // The period of a record whose first and last days read are these (invalid when none
  // was): a bound not given is the first or the last day read, which lie within the other
  // bound; with none read, the one given stands for both.
  std::pair<QDate, QDate> Bounds(QDate firstRead, QDate lastRead) const;

  // After ReadDays(): the period asked for, and its days read again, as often as needed.
  QDate first() const { return first_; }
  QDate last() const { return last_; }
  DaySource days();

  // The day files left out because they could not be read: their number, and their names
  // on standard error.
  int skippedFiles() const { return int(skippedFileNames_.size()); }
  void TellSkippedFiles() const;

 private:
  QCommandLineOption fromOption_;
  QCommandLineOption toOption_;
  std::optional<QDate> from_;  // as given
  std::optional<QDate> to_;
  QDate first_;
  QDate last_;
  QStringList skippedFileNames_;
};
