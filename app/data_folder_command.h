#pragma once

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

// What --help says of a command: texts of command_text, shown in the user's language, but
// the synopsis, its arguments as typed.
struct CommandHelp {
  const char* synopsis;  // "kazenoki backup [--data DIR] [-o FILE]"
  const char* description;
  std::vector<const char*> options;  // a line each
};

// The folder a command works on: a record's data folder (--data DIR, by default the
// application folder's data/), or a club folder, whose sub-folders are its members' data
// folders (--club DIR, which must be given).
enum class CommandFolder { Data, Club };

// What every command over a data folder shares: the options --data DIR and --help, the
// data folder (the application folder's data/ unless --data names another), the messages of a
// usage error and of a failure, and the language they are in (UseCommandLineLanguage).
class DataFolderCommand {
 public:
  // name: the command's. Made after the command's application object. --help prints the
  // synopsis, the description, the folder's option and then the command's options.
  DataFolderCommand(const char* name, CommandHelp help, CommandFolder folder = CommandFolder::Data);

  // An option of the command's own; before Parse().
  void AddOption(const QCommandLineOption& option) { parser_.addOption(option); }

  // Parses the program's arguments: the command's name and then as many more arguments
  // that are no options as operands names ("FILE"). nullopt when the command goes on;
  // otherwise the exit status: 0 after printing the help, 2 after a usage error.
  std::optional<int> Parse(const QStringList& arguments, const QStringList& operands = {});
  const QCommandLineParser& parser() const { return parser_; }
  // After Parse(): the data folder (or the club folder), ending with "/".
  const QString& dataFolder() const { return folder_; }

  // After Parse(): whether output names one of the record's own files in the data folder
  // (IsRecordFile), or in another one given, which no command writes over; the message is
  // then on standard error.
  bool RefusesOutput(const QString& output) const { return RefusesOutput(output, folder_); }
  bool RefusesOutput(const QString& output, const QString& dataFolder) const;

  // "kazenoki NAME: message" and the synopsis on standard error; returns 2.
  int UsageError(const QString& message) const;
  // "kazenoki NAME: what is required" as a usage error.
  int Missing(const QString& what) const;
  // "kazenoki NAME: message" on standard error; returns 1.
  int Failure(const QString& message) const;

 private:
  QString UsageLine() const;

  const char* name_;
  CommandHelp help_;
  CommandFolder folderKind_;
  QCommandLineParser parser_;
  QCommandLineOption dataOption_;
  QCommandLineOption helpOption_;
  QString folder_;
};
