/*
 * Keeps one folder's listing and returns it again while folder and stamp still match.
 */
#include "practice/conflict_copy_list.h"

const std::vector<ConflictCopy>& ConflictCopyList::Of(const QString& dataFolder) {
  if (listed_ && folder_ == dataFolder && listed_->Unchanged(dataFolder)) return copies_;
  // Stamped before listing, so that a change during the listing is not taken as seen.
  listed_ = ReadStamp::Of(dataFolder);
  folder_ = dataFolder;
  copies_ = ListConflictCopies(dataFolder);
  return copies_;
}

void ConflictCopyList::Take(const QString& dataFolder, const ReadStamp& before,
                            std::vector<ConflictCopy> copies) {
  SortConflictCopies(copies);
  folder_ = dataFolder;
  listed_ = before;
  copies_ = std::move(copies);
}
