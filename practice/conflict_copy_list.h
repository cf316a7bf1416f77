#pragma once

#include <QString>
#include <optional>
#include <vector>

#include "practice/day_files.h"
#include "practice/read_stamp.h"

// The conflict copies of a data folder, listed again only when the folder's stamp shows that
// a name came, went or was renamed since the last listing: listing a folder of ten years of
// days takes as long as a thirtieth of the window's start.
class ConflictCopyList {
 public:
  // The copies of dataFolder (ending with "/") as it is now, by date, then by name.
  const std::vector<ConflictCopy>& Of(const QString& dataFolder);
  // Takes copies (in any order) as found by a listing of dataFolder made for another look
  // at it, when before is its stamp from before that listing.
  void Take(const QString& dataFolder, const ReadStamp& before, std::vector<ConflictCopy> copies);

 private:
  QString folder_;                   // the folder copies_ lists
  std::optional<ReadStamp> listed_;  // its stamp before it was listed
  std::vector<ConflictCopy> copies_;
};
