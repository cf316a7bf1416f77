/*
 * Keeps the command line's wording apart from the code that prints it. Each constant holds its
 * Japanese source text unchanged, because QT_TRANSLATE_NOOP only marks a literal for extraction;
 * CommandText() looks up the translation at run time. So the constants can sit in a static table
 * such as Commands before an application object exists. The source text is also the lookup key:
 * editing a constant detaches it from its translations until they are updated, and a text without
 * a translation comes out in Japanese.
 */
#pragma once

#include <QCoreApplication>
#include <QString>

// Every text of the command line, written in Japanese and marked for translation in the
// context "CommandLine"; CommandText() gives it in the user's language (UseCommandLineLanguage).
// Options are aligned as they are printed, a line each.
namespace command_text {

// UsageLine() puts the synopsis in place of %1, so a translation has to keep that marker.
inline constexpr char Usage[] = QT_TRANSLATE_NOOP("CommandLine", "使い方: %1");
// PrintUsage() lists the commands right below, so this text ends with their heading.
inline constexpr char ProgramUsage[] =
    QT_TRANSLATE_NOOP("CommandLine",
                      "使い方: kazenoki [コマンド [オプション]]\n"
                      "コマンドなしで起動すると、記録のウィンドウが開きます。\n\n"
                      "コマンド:");
inline constexpr char CommandHelp[] =
    QT_TRANSLATE_NOOP("CommandLine",
                      "kazenoki コマンド --help で、そのコマンドのオプションを表示します。\n"
                      "kazenoki --version で、バージョンを表示します。");
inline constexpr char UnknownCommand[] =
    QT_TRANSLATE_NOOP("CommandLine", "kazenoki: 不明なコマンドです: %1");

// PrintUsage() sets each summary beside its command's name, so a summary has to stay on a single
// line.
inline constexpr char StatsSummary[] =
    QT_TRANSLATE_NOOP("CommandLine", "期間の成績を JSON で出力する");
inline constexpr char ExportSummary[] =
    QT_TRANSLATE_NOOP("CommandLine", "期間の記録を CSV に書き出す");
inline constexpr char ReportSummary[] =
    QT_TRANSLATE_NOOP("CommandLine", "期間のレポートを HTML ページに書き出す");
inline constexpr char BackupSummary[] =
    QT_TRANSLATE_NOOP("CommandLine", "記録を zip アーカイブに保存する");
inline constexpr char RestoreSummary[] =
    QT_TRANSLATE_NOOP("CommandLine", "バックアップのアーカイブから記録を戻す");
inline constexpr char CheckSummary[] = QT_TRANSLATE_NOOP(
    "CommandLine", "競合したコピー、読めない日のファイル、書き込みの残りを一覧する");
inline constexpr char MergeSummary[] =
    QT_TRANSLATE_NOOP("CommandLine", "同期された記録の競合したコピーを合わせる");

// The spacing is part of the text. Explanations start after 22 characters, here two spaces, the
// ten of "--data DIR" and ten more, and continuation lines are indented to the same place.
inline constexpr char DataOption[] = QT_TRANSLATE_NOOP(
    "CommandLine",
    "  --data DIR          データフォルダ（既定: プログラムと同じ場所に data/ が\n"
    "                      あればそこ、なければ $XDG_DATA_HOME/kazenoki/data）");
inline constexpr char FromOption[] =
    QT_TRANSLATE_NOOP("CommandLine", "  --from YYYY-MM-DD   最初の日（既定: 記録の最初の日）");
inline constexpr char ToOption[] =
    QT_TRANSLATE_NOOP("CommandLine", "  --to YYYY-MM-DD     最後の日（既定: 記録の最後の日）");
inline constexpr char UnexpectedArgument[] = QT_TRANSLATE_NOOP("CommandLine", "余分な引数です: %1");
// Missing() fills %1 with an option or with an operand's name, so the sentence has to read well
// with either.
inline constexpr char Required[] = QT_TRANSLATE_NOOP("CommandLine", "%1 を指定してください");
// For --data with an empty value; leaving --data out selects the default folder instead.
inline constexpr char DataNeedsFolder[] =
    QT_TRANSLATE_NOOP("CommandLine", "--data にはフォルダを指定してください");
inline constexpr char NotADate[] =
    QT_TRANSLATE_NOOP("CommandLine", "日付（YYYY-MM-DD）ではありません: %1");
inline constexpr char FromAfterTo[] =
    QT_TRANSLATE_NOOP("CommandLine", "--from が --to より後の日です");

inline constexpr char StatsDescription[] =
    QT_TRANSLATE_NOOP("CommandLine", "期間の成績を一つの JSON オブジェクトとして出力します。");
inline constexpr char JsonOption[] =
    QT_TRANSLATE_NOOP("CommandLine", "  --json              JSON で出力する（必須）");

inline constexpr char ExportDescription[] =
    QT_TRANSLATE_NOOP("CommandLine", "期間の記録を CSV（UTF-8）で書き出します。");
inline constexpr char CsvOption[] =
    QT_TRANSLATE_NOOP("CommandLine", "  --csv arrows|days   矢ごと（1本1行）か日ごと（1日1行）");
inline constexpr char FileOption[] = QT_TRANSLATE_NOOP(
    "CommandLine", "  -o FILE             書き出すファイル（必須）。- で標準出力");
inline constexpr char CsvRequired[] =
    QT_TRANSLATE_NOOP("CommandLine", "--csv arrows か --csv days を指定してください");

inline constexpr char ReportDescription[] = QT_TRANSLATE_NOOP(
    "CommandLine", "期間のレポートを HTML ページとして書き出します。図は FILE.files/ に置きます。");
inline constexpr char PageOption[] = QT_TRANSLATE_NOOP(
    "CommandLine", "  -o FILE.htm         書き出すページ（必須）。- で標準出力（図なし）");

// The counts 7, 5 and 12 are written out in the text, so it has to change together with the
// rotation.
inline constexpr char BackupDescription[] = QT_TRANSLATE_NOOP(
    "CommandLine",
    "記録（日のファイルと Setting.ini）を一つの zip アーカイブに保存し、そのパスを出力します。\n"
    "-o がなければ、バックアップのフォルダに新しいアーカイブを作ります。このフォルダには\n"
    "日ごとの 7 個、週ごとの 5 個、月ごとの 12 個のアーカイブが残ります。");
inline constexpr char ArchiveOption[] =
    QT_TRANSLATE_NOOP("CommandLine", "  -o FILE             代わりに書き出すアーカイブ");
inline constexpr char OutputNeedsFile[] =
    QT_TRANSLATE_NOOP("CommandLine", "-o にはファイルを指定してください");

inline constexpr char RestoreDescription[] = QT_TRANSLATE_NOOP(
    "CommandLine",
    "バックアップのアーカイブから記録を戻します。アーカイブにない日はそのまま残ります。\n"
    "記録の各ファイルについて \"add\"、\"change\" か \"leave\" とその名前を出力し、今の記録を\n"
    "バックアップして（戻したことを取り消せるように）から、戻します。");
inline constexpr char DryRunOption[] =
    QT_TRANSLATE_NOOP("CommandLine", "  --dry-run           戻すと何をするかを出力するだけ");
inline constexpr char RecordAsItWas[] =
    QT_TRANSLATE_NOOP("CommandLine", "kazenoki restore: 戻す前の記録は %1 にあります");

inline constexpr char CheckDescription[] = QT_TRANSLATE_NOOP(
    "CommandLine",
    "同期するツールが残した競合したコピー、読めない日のファイル、途中で切れた書き込みの残りを、\n"
    "1 行に一つずつ出力します。何もなければ終了ステータス 0、あれば 1 です。");
// RunCheckCommand() passes both values in one arg() call, so a %2 inside a file name is not taken
// for the second marker.
inline constexpr char ConflictCopyOf[] =
    QT_TRANSLATE_NOOP("CommandLine", "%1: %2 の競合したコピー");
inline constexpr char LeftoverOf[] =
    QT_TRANSLATE_NOOP("CommandLine", "%1: 途中で切れた書き込みの残り");

inline constexpr char MergeDescription[] = QT_TRANSLATE_NOOP(
    "CommandLine",
    "競合したコピーのうち、どの矢も食い違わないものを日のファイルに合わせ、コピーはごみ箱に\n"
    "移します。残ったコピーは、ウィンドウで選べるように名前を出力します。一つでも残れば\n"
    "終了ステータス 1 です。");
inline constexpr char MergedInto[] = QT_TRANSLATE_NOOP("CommandLine", "%1: %2 に合わせました");
inline constexpr char ArrowsDiffer[] = QT_TRANSLATE_NOOP(
    "CommandLine", "%1: %2 本目の矢が食い違います。ウィンドウでその日を開いてください");

inline constexpr char ClubSummary[] =
    QT_TRANSLATE_NOOP("CommandLine", "部の期間の成績を JSON か CSV で出力する");
inline constexpr char ClubDescription[] = QT_TRANSLATE_NOOP(
    "CommandLine",
    "部の期間の成績を、部員ごとと部全体について JSON で出力するか、部の表を CSV（UTF-8）で\n"
    "書き出します。");
// Takes the place of DataOption in the help of a command that works on a club. It calls the option
// required because Parse() has no default for it.
inline constexpr char ClubOption[] = QT_TRANSLATE_NOOP(
    "CommandLine",
    "  --club DIR          部のフォルダ（そのサブフォルダが部員のデータフォルダ。必須）");
inline constexpr char ClubNeedsFolder[] =
    QT_TRANSLATE_NOOP("CommandLine", "--club にはフォルダを指定してください");
inline constexpr char ClubJsonOption[] =
    QT_TRANSLATE_NOOP("CommandLine", "  --json              JSON で出力する");
inline constexpr char ClubCsvOption[] = QT_TRANSLATE_NOOP(
    "CommandLine", "  --csv               部の表を -o のファイルに CSV で書き出す");
inline constexpr char ClubFileOption[] = QT_TRANSLATE_NOOP(
    "CommandLine", "  -o FILE             --csv の書き出すファイル。- で標準出力");
// Serves two mistakes alike: neither form asked for, and both at once.
inline constexpr char JsonOrCsv[] =
    QT_TRANSLATE_NOOP("CommandLine", "--json か --csv のどちらかを指定してください");

}  // namespace command_text

// A text of command_text in the user's language.
inline QString CommandText(const char* text) {
  // The context has to match the one in the marks above exactly, or the lookup finds nothing and
  // returns the Japanese text.
  return QCoreApplication::translate("CommandLine", text);
}
