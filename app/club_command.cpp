/*
 * Reads a club's members and their days, then writes their figures either as JSON or as a CSV
 * table. The options are checked before any folder is read, ClubRecord gathers the days, and
 * ClubJson() or SaveClubCsv() turns them into output. Skipped files are listed on standard error
 * and the command goes on, while a FileError ends it with status 1.
 */
#include "app/club_command.h"

#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <cerrno>
#include <cstdio>
#include <cstring>

#include "app/command_texts.h"
#include "app/period_command.h"
#include "practice/club_figures.h"
#include "practice/club_members.h"
#include "practice/club_record.h"
#include "practice/figures_json.h"
#include "practice/file_error.h"
#include "report/club_csv.h"
#include "report/skipped_files.h"

namespace {

// A JSON string, quoted and escaped.
QByteArray JsonString(const QString& text) {
  // The text goes in as a one-element array because QJsonDocument holds an array or an object at
  // the top. Taking off the first and last byte then leaves the string: ["A"] becomes "A".
  const QByteArray array = QJsonDocument(QJsonArray{text}).toJson(QJsonDocument::Compact);
  return array.sliced(1, array.size() - 2);
}

// Each member's figures as `kazenoki stats` gives them for its own folder, with the name
// first, and the club's.
QByteArray ClubJson(const ClubRecord& record, const PeriodCommand& command) {
  QByteArray members;
  std::vector<std::span<const FiguresDay>> memberDays;
  for (int m = 0; m < int(record.members().size()); ++m) {
    // The spans own no days, so they are valid only while record is. They are kept for the club's
    // figures after the loop.
    memberDays.push_back(record.Days(m));
    const std::span<const FiguresDay> days = memberDays.back();
    // A member without days has no front() or back() to ask, so null dates go to Bounds() instead.
    const auto [first, last] = command.Bounds(days.empty() ? QDate() : days.front().date(),
                                              days.empty() ? QDate() : days.back().date());
    const QByteArray figures =
        FiguresJson(FiguresOfPeriod(first, last, days), record.SkippedFilesOf(m));
    // sliced(1) drops the opening brace of figures so that its keys follow the name in one object:
    // {"a": 1} for member A becomes {"name": "A", "a": 1}.
    members += (members.isEmpty() ? "{\"name\": " : ", {\"name\": ") +
               JsonString(record.members()[m].name) + ", " + figures.sliced(1);
  }
  const auto [first, last] = command.Bounds(record.firstDate(), record.lastDate());
  const QByteArray club =
      FiguresJson(ClubFiguresOfPeriod(first, last, memberDays), int(record.skippedFiles().size()));
  return "{\"members\": [" + members + "], \"club\": " + club + "}\n";
}

}  // namespace

int RunClubCommand(int argc, char* argv[]) {
  QCoreApplication application(argc, argv);
  PeriodCommand command(
      "club",
      {"kazenoki club --club DIR [--from YYYY-MM-DD] [--to YYYY-MM-DD] --json|--csv -o FILE",
       command_text::ClubDescription,
       {command_text::ClubJsonOption, command_text::ClubCsvOption, command_text::ClubFileOption}},
      CommandFolder::Club);
  const QCommandLineOption json(QStringLiteral("json"));
  const QCommandLineOption csv(QStringLiteral("csv"));
  const QCommandLineOption output(QStringLiteral("o"), {}, QStringLiteral("FILE"));
  for (const QCommandLineOption& option : {json, csv, output}) command.AddOption(option);
  if (const std::optional<int> status = command.Parse(application.arguments())) return *status;
  const bool writingCsv = command.parser().isSet(csv);
  // Equal flags mean that neither or both were given, and exactly one is needed.
  if (writingCsv == command.parser().isSet(json))
    return command.UsageError(CommandText(command_text::JsonOrCsv));
  if (writingCsv && command.parser().value(output).isEmpty())
    return command.Missing(QStringLiteral("-o FILE"));

  // Optional, so that the record can be built inside the try, where reading the members may throw,
  // and still be used after it.
  std::optional<ClubRecord> record;
  try {
    record.emplace(ReadClubMembers(command.dataFolder()), DayParts::ResultsAndPositions);
    // The table's 前期間比 needs the days before the period too.
    if (writingCsv)
      record->Read();
    else
      record->Read(command.from(), command.to());
  } catch (const FileError& error) {
    return command.Failure(error.message());
  }
  // Goes to standard error so that standard output carries the JSON alone and a script can parse
  // it.
  const QString skipped = SkippedFilesMessage(record->skippedFiles());
  if (!skipped.isEmpty()) std::fprintf(stderr, "%s\n", qPrintable(skipped));

  if (writingCsv) {
    const QString path = command.parser().value(output);
    // The file could lie in any member's folder, so it is checked against each of them before
    // anything is written.
    for (const ClubMember& member : record->members())
      if (command.RefusesOutput(path, member.dataFolder)) return 1;
    const auto [first, last] = command.Bounds(record->firstDate(), record->lastDate());
    try {
      SaveClubCsv(path, *record, first, last);
    } catch (const FileError& error) {
      return command.Failure(error.message());
    }
    return 0;
  }
  std::fputs(ClubJson(*record, command).constData(), stdout);
  // Output that did not arrive (a full disk, a closed pipe) is no success.
  if (std::fflush(stdout) != 0)
    return command.Failure(QString::fromLocal8Bit(std::strerror(errno)));
  return 0;
}
