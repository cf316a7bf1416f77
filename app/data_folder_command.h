#pragma once

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QString>
#include <QStringList>
#include <optional>
#include <string>

// What every command over a data folder shares: the options --data DIR and --help, the
// data folder (the application folder's data/ unless --data names another), and the
// messages of a usage error and of a failure.
class DataFolderCommand {
 public:
  // name: the command's; synopsis: its usage line, shown with every usage error. --help
  // prints the synopsis, the description, the --data option and then options.
  DataFolderCommand(const char* name, const char* synopsis, const char* description,
                    std::string options);

  // An option of the command's own; before Parse().
  void AddOption(const QCommandLineOption& option) { parser_.addOption(option); }

  // Parses the program's arguments: the command's name and then as many more arguments
  // that are no options as operands names ("FILE"). nullopt when the command goes on;
  // otherwise the exit status: 0 after printing the help, 2 after a usage error.
  std::optional<int> Parse(const QStringList& arguments, const QStringList& operands = {});
  const QCommandLineParser& parser() const { return parser_; }
  // After Parse(): the data folder, ending with "/".
  const QString& dataFolder() const { return folder_; }

  // After Parse(): whether output names one of the record's own files in the data folder
  // (IsRecordFile), which no command writes over; the message is then on standard error.
  bool RefusesOutput(const QString& output) const;

  // "kazenoki NAME: message" and the synopsis on standard error; returns 2.
  int UsageError(const QString& message) const;
  // "kazenoki NAME: message" on standard error; returns 1.
  int Failure(const QString& message) const;

 private:
  const char* name_;
  const char* synopsis_;
  const char* description_;
  std::string options_;
  QCommandLineParser parser_;
  QCommandLineOption dataOption_;
  QCommandLineOption helpOption_;
  QString folder_;
};
