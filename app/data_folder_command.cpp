/*
 * Turns a command's arguments into the folder it works on and gives its errors one form. The
 * constructor sets the language and the two shared options, a command adds its own with
 * AddOption(), and Parse() then fills folder_, which is ready for use only when Parse() returned
 * nullopt. UsageError(), Missing() and Failure() print and return the exit status, so a caller can
 * return their result directly.
 */
#include "app/data_folder_command.h"

#include <QCoreApplication>
#include <cstdio>
#include <utility>

#include "app/application_folder.h"
#include "app/command_language.h"
#include "app/command_texts.h"
#include "practice/written_files.h"

DataFolderCommand::DataFolderCommand(const char* name, CommandHelp help, CommandFolder folder)
    : name_(name),
      help_(std::move(help)),
      folderKind_(folder),
      dataOption_(folder == CommandFolder::Club ? QStringLiteral("club") : QStringLiteral("data"),
                  {}, QStringLiteral("DIR")),
      helpOption_(QStringList{QStringLiteral("h"), QStringLiteral("help")}) {
  UseCommandLineLanguage();
  parser_.addOptions({dataOption_, helpOption_});
}

QString DataFolderCommand::UsageLine() const {
  return CommandText(command_text::Usage).arg(QLatin1String(help_.synopsis)) + u'\n';
}

std::optional<int> DataFolderCommand::Parse(const QStringList& arguments,
                                            const QStringList& operands) {
  if (!parser_.parse(arguments)) return UsageError(parser_.errorText());
  // Help comes before the checks below, so that `kazenoki club --help` works without --club.
  if (parser_.isSet(helpOption_)) {
    const bool club = folderKind_ == CommandFolder::Club;
    QString help = UsageLine() + CommandText(help_.description) + u'\n' +
                   CommandText(club ? command_text::ClubOption : command_text::DataOption) + u'\n';
    for (const char* option : help_.options) help += CommandText(option) + u'\n';
    std::fputs(qPrintable(help), stdout);
    return 0;
  }
  // given[0] is the command's name, hence each + 1. With no operands, `backup x` gives two entries
  // and given[1], x, is reported; with the operand FILE left out there is one entry, and
  // operands[0] is named as missing.
  const QStringList given = parser_.positionalArguments();
  if (given.size() > operands.size() + 1)
    return UsageError(
        CommandText(command_text::UnexpectedArgument).arg(given[operands.size() + 1]));
  if (given.size() < operands.size() + 1) return Missing(operands[given.size() - 1]);

  const bool club = folderKind_ == CommandFolder::Club;
  if (club && !parser_.isSet(dataOption_)) return Missing(QStringLiteral("--club"));
  folder_ = parser_.isSet(dataOption_) ? parser_.value(dataOption_)
                                       : ApplicationFolder() + QStringLiteral("data");
  // An empty value is refused before the slash is added, since it would otherwise become "/", the
  // root folder.
  if (folder_.isEmpty())
    return UsageError(
        CommandText(club ? command_text::ClubNeedsFolder : command_text::DataNeedsFolder));
  if (!folder_.endsWith(u'/')) folder_ += u'/';
  return std::nullopt;
}

bool DataFolderCommand::RefusesOutput(const QString& output, const QString& dataFolder) const {
  if (!IsRecordFile(output, dataFolder)) return false;
  // Called for its message alone; the caller chooses the exit status when it sees true.
  Failure(QCoreApplication::translate("DataFolderCommand",
                                      "ファイル %1 は記録のファイルなので書き込みません")
              .arg(output));
  return true;
}

int DataFolderCommand::UsageError(const QString& message) const {
  // The format has no final newline because UsageLine() already ends with one.
  std::fprintf(stderr, "kazenoki %s: %s\n%s", name_, qPrintable(message), qPrintable(UsageLine()));
  return 2;
}

int DataFolderCommand::Missing(const QString& what) const {
  return UsageError(CommandText(command_text::Required).arg(what));
}

int DataFolderCommand::Failure(const QString& message) const {
  std::fprintf(stderr, "kazenoki %s: %s\n", name_, qPrintable(message));
  return 1;
}
