#include "practice/read_stamp.h"

#include <QDateTime>

namespace {

// Coarser than the clock of any file system a record lives on (FAT counts in 2 seconds).
constexpr qint64 SettleNanoseconds = 3'000'000'000;

}  // namespace

ReadStamp::ReadStamp(const FileStamp& stamp)
    : stamp_(stamp),
      settled_(stamp.modified <
               QDateTime::currentMSecsSinceEpoch() * 1'000'000 - SettleNanoseconds) {}

std::optional<ReadStamp> ReadStamp::Of(const QString& path) {
  const std::optional<FileStamp> stamp = StampOfFile(path);
  if (!stamp) return std::nullopt;
  return ReadStamp(*stamp);
}

bool ReadStamp::Unchanged(const QString& path) const {
  return settled_ && StampOfFile(path) == stamp_;
}
