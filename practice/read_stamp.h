#pragma once

#include <QString>
#include <optional>

#include "practice/file_io.h"

// What a file or folder looked like when it was read, to tell later whether reading it again
// would bring anything new. A folder's stamp changes as a name in it comes, goes or is
// renamed; a file's as it is written. A stamp only a moment old at the read is not trusted:
// a change in the same tick of the file system's clock would leave it as it was.
class ReadStamp {
 public:
  // stamp: taken before or as the thing was read.
  explicit ReadStamp(const FileStamp& stamp);
  // The stamp of what is at path now, for a read that follows; nullopt when nothing is there.
  static std::optional<ReadStamp> Of(const QString& path);

  // Whether path still has the stamp it had at the read, which was taken long enough after
  // its last change.
  bool Unchanged(const QString& path) const;

  const FileStamp& stamp() const { return stamp_; }
  // Whether the stamp was taken long enough after the last change to be trusted.
  bool settled() const { return settled_; }

 private:
  FileStamp stamp_;
  bool settled_;
};
