/*
 * Merges a record's conflict copies one by one: each is read against its day's file, then either
 * written back or, where arrows disagree, named on standard output and passed over. A FileError is
 * caught inside the loop, so one unreadable copy does not stop the ones after it.
 */
#include "app/merge_command.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <cstdio>

#include "app/command_texts.h"
#include "app/data_folder_command.h"
#include "practice/conflict_merge.h"
#include "practice/file_error.h"

namespace {

// The indexes count from zero and the reader's arrows from one: {2, 6} becomes "3, 7".
QString ArrowNumbers(const std::vector<int>& arrows) {
  QStringList numbers;
  for (const int arrow : arrows) numbers.append(QString::number(arrow + 1));
  return numbers.join(QStringLiteral(", "));
}

}  // namespace

int RunMergeCommand(int argc, char* argv[]) {
  QCoreApplication application(argc, argv);
  DataFolderCommand command("merge",
                            {"kazenoki merge [--data DIR]", command_text::MergeDescription, {}});
  if (const std::optional<int> status = command.Parse(application.arguments())) return *status;
  const QString& folder = command.dataFolder();
  // Counts the copies passed over or failed. The exit status rests on it, as Failure()'s own
  // return value is dropped in the loop.
  int left = 0;
  for (const ConflictCopy& copy : ListConflictCopies(folder)) {
    try {
      const CopyMerge merge = ReadCopyMerge(folder, copy);
      if (!merge.merge.disagreements.empty()) {
        std::printf("%s\n",
                    qPrintable(CommandText(command_text::ArrowsDiffer)
                                   .arg(copy.name, ArrowNumbers(merge.merge.disagreements))));
        ++left;
        continue;
      }
      WriteCopyMerge(folder, copy, merge, merge.merge.merged);
      std::printf("%s\n", qPrintable(CommandText(command_text::MergedInto)
                                         .arg(copy.name, QFileInfo(merge.dayFile).fileName())));
    } catch (const FileError& error) {
      command.Failure(error.message());
      ++left;
    }
  }
  return left == 0 ? 0 : 1;
}
