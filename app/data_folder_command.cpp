#include "app/data_folder_command.h"

#include <cstdio>
#include <utility>

#include "app/application_folder.h"
#include "practice/written_files.h"

DataFolderCommand::DataFolderCommand(const char* name, const char* synopsis,
                                     const char* description, std::string options)
    : name_(name),
      synopsis_(synopsis),
      description_(description),
      options_(std::move(options)),
      dataOption_(QStringLiteral("data"), {}, QStringLiteral("DIR")),
      helpOption_(QStringList{QStringLiteral("h"), QStringLiteral("help")}) {
  parser_.addOptions({dataOption_, helpOption_});
}

std::optional<int> DataFolderCommand::Parse(const QStringList& arguments,
                                            const QStringList& operands) {
  if (!parser_.parse(arguments)) return UsageError(parser_.errorText());
  if (parser_.isSet(helpOption_)) {
    std::fputs(synopsis_, stdout);
    std::fputs(description_, stdout);
    std::fputs(
        "  --data DIR          the data folder (default: data/ beside the program, if there is\n"
        "                      one, else $XDG_DATA_HOME/kazenoki/data)\n",
        stdout);
    std::fputs(options_.c_str(), stdout);
    return 0;
  }
  const QStringList given = parser_.positionalArguments();
  if (given.size() > operands.size() + 1)
    return UsageError(QStringLiteral("unexpected argument: %1").arg(given[operands.size() + 1]));
  if (given.size() < operands.size() + 1)
    return UsageError(QStringLiteral("%1 is required").arg(operands[given.size() - 1]));

  folder_ = parser_.isSet(dataOption_) ? parser_.value(dataOption_)
                                       : ApplicationFolder() + QStringLiteral("data");
  if (folder_.isEmpty()) return UsageError(QStringLiteral("--data needs a folder"));
  if (!folder_.endsWith(u'/')) folder_ += u'/';
  return std::nullopt;
}

bool DataFolderCommand::RefusesOutput(const QString& output) const {
  if (!IsRecordFile(output, folder_)) return false;
  Failure(QStringLiteral("ファイル %1 は記録のファイルなので書き込みません").arg(output));
  return true;
}

int DataFolderCommand::UsageError(const QString& message) const {
  std::fprintf(stderr, "kazenoki %s: %s\n%s", name_, qPrintable(message), synopsis_);
  return 2;
}

int DataFolderCommand::Failure(const QString& message) const {
  std::fprintf(stderr, "kazenoki %s: %s\n", name_, qPrintable(message));
  return 1;
}
