/*
 * Hands out a folder's digest from memory while the folder's stamp is unchanged, and reads it
 * again otherwise.
 */
#include "practice/past_comment_digests.h"

#include "practice/past_comments.h"

void PastCommentDigests::Append(const QString& dataFolder, QString& digest) {
  // Taken before the reading: a change made meanwhile leaves an older stamp with the digest, which
  // is then read again next time.
  const std::optional<FileStamp> folder = StampOfFile(dataFolder);
  const auto found = kept_.constFind(dataFolder);
  if (folder && found != kept_.cend() && found->folder == *folder) {
    digest += found->digest;
    return;
  }
  QString read;
  try {
    AppendPastComments(dataFolder, read);
  } catch (...) {
    // The blocks read before the failure still reach the caller.
    digest += read;
    kept_.remove(dataFolder);
    throw;
  }
  digest += read;
  if (folder)
    kept_.insert(dataFolder, {*folder, read});
  else
    kept_.remove(dataFolder);
}
