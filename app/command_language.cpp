#include "app/command_language.h"

#include <QCoreApplication>
#include <QTranslator>
#include <cstring>
#include <utility>

#include "app/command_texts.h"
#include "ui/interface_language.h"

namespace {

using namespace command_text;

// The English of the command line's texts, until the interface has translation files of its
// own: a translator takes their place then.
const std::pair<const char*, const char*> English[] = {
    {Usage, "Usage: %1"},
    {ProgramUsage,
     "Usage: kazenoki [COMMAND [OPTIONS]]\nWithout a command, the record window opens.\n\n"
     "Commands:"},
    {CommandHelp,
     "kazenoki COMMAND --help shows the options of a command.\n"
     "kazenoki --version prints the version."},
    {UnknownCommand, "kazenoki: unknown command: %1"},
    {StatsSummary, "print the figures of a period as JSON"},
    {ExportSummary, "write the record of a period as CSV"},
    {ReportSummary, "write the report of a period as an HTML page"},
    {BackupSummary, "save the record as a zip archive"},
    {RestoreSummary, "put the record back from a backup archive"},
    {CheckSummary, "list conflict copies, unreadable day files and leftovers"},
    {MergeSummary, "merge the conflict copies of a synchronised record"},
    {DataOption,
     "  --data DIR          the data folder (default: data/ beside the program, if there is\n"
     "                      one, else $XDG_DATA_HOME/kazenoki/data)"},
    {FromOption, "  --from YYYY-MM-DD   the first day (default: the first recorded day)"},
    {ToOption, "  --to YYYY-MM-DD     the last day (default: the last recorded day)"},
    {UnexpectedArgument, "unexpected argument: %1"},
    {Required, "%1 is required"},
    {DataNeedsFolder, "--data needs a folder"},
    {NotADate, "not a date (YYYY-MM-DD): %1"},
    {FromAfterTo, "--from is later than --to"},
    {StatsDescription, "Prints the figures of a period as one JSON object."},
    {JsonOption, "  --json              write JSON (required)"},
    {ExportDescription, "Writes the record of a period as CSV (UTF-8)."},
    {CsvOption, "  --csv arrows|days   a row for each arrow, or for each day"},
    {FileOption, "  -o FILE             the file to write (required); - for standard output"},
    {CsvRequired, "--csv arrows or --csv days is required"},
    {ReportDescription,
     "Writes the report of a period as an HTML page, its pictures in FILE.files/."},
    {PageOption,
     "  -o FILE.htm         the page to write (required); - for standard output, without\n"
     "                      the pictures"},
    {BackupDescription,
     "Saves the record (its day files and Setting.ini) as one zip archive and prints its "
     "path.\nWithout -o, a new archive in the backups folder, which keeps the last 7 daily, 5 "
     "weekly\nand 12 monthly archives."},
    {ArchiveOption, "  -o FILE             the archive to write instead"},
    {OutputNeedsFile, "-o needs a file"},
    {RestoreDescription,
     "Puts the record back from a backup archive; the days it does not hold stay. Prints\n"
     "\"add\", \"change\" or \"leave\" and the name of each file of the record, then backs up\n"
     "the record as it is, so that the restore can be undone, and restores it."},
    {DryRunOption, "  --dry-run           only print what the restore would do"},
    {RecordAsItWas, "kazenoki restore: the record as it was is in %1"},
    {CheckDescription,
     "Lists the conflict copies that a synchronising tool left, the day files that cannot be\n"
     "read and the leftovers of cut-off writes, one a line. Exit status 0 when there are none,\n"
     "1 when there are."},
    {ConflictCopyOf, "%1: conflict copy of %2"},
    {LeftoverOf, "%1: leftover of a cut-off write"},
    {MergeDescription,
     "Merges each conflict copy into its day's file where no arrow differs, and moves the\n"
     "copy to the trash. Names the copies left for the window. Exit status 1 when any is left."},
    {MergedInto, "%1: merged into %2"},
    {ArrowsDiffer, "%1: arrows %2 differ: open the day in the window"},
    {ClubSummary, "print or write the figures of a club's period"},
    {ClubDescription,
     "Prints the figures of a club's period as JSON, each member's and the club's, or writes\n"
     "the club's table as CSV (UTF-8)."},
    {ClubOption,
     "  --club DIR          the club folder, whose sub-folders are the members' data folders\n"
     "                      (required)"},
    {ClubNeedsFolder, "--club needs a folder"},
    {ClubJsonOption, "  --json              write JSON"},
    {ClubCsvOption, "  --csv               write the club's table as CSV to the file of -o"},
    {ClubFileOption, "  -o FILE             the file --csv writes; - for standard output"},
    {JsonOrCsv, "--json or --csv is required"},
};

class EnglishCommandLine : public QTranslator {
 public:
  using QTranslator::QTranslator;

  bool isEmpty() const override { return false; }
  QString translate(const char* context, const char* sourceText, const char*, int) const override {
    if (std::strcmp(context, "CommandLine") != 0) return {};
    for (const auto& [japanese, english] : English)
      if (std::strcmp(japanese, sourceText) == 0) return QString::fromUtf8(english);
    return {};
  }
};

}  // namespace

void UseCommandLineLanguage() {
  const Language language = LocaleLanguage();
  InstallQtTranslations(language);
  if (language == Language::English)
    QCoreApplication::installTranslator(new EnglishCommandLine(QCoreApplication::instance()));
}
