#pragma once

#include <QHash>
#include <QString>

#include "practice/file_io.h"

// The digests of past comments (AppendPastComments) of the records a window has shown, each
// kept while its folder's listing stays as it was. A club's window switches among its
// members' records: showing a member again costs a look at the folder, not a listing of
// years of day files. A day file written, by this program or a sync tool, is renamed into
// place and so changes the folder's stamp; a file changed in place by another program
// shows at the next change of its folder, as a single record's digest shows at the next
// write.
class PastCommentDigests {
 public:
  // Appends dataFolder's digest to digest: the one kept, or read again when the folder
  // changed or was never read. Throws FileError as AppendPastComments does, and keeps
  // nothing then.
  void Append(const QString& dataFolder, QString& digest);
  // dataFolder was written: its digest is read again next time, whatever its stamp says.
  void Forget(const QString& dataFolder) { kept_.remove(dataFolder); }

 private:
  struct Kept {
    FileStamp folder;
    QString digest;
  };
  QHash<QString, Kept> kept_;  // by data folder
};
