#include "practice/save_leftovers.h"

#include <QFile>
#include <QFileInfo>
#include <vector>

#include "practice/atomic_file.h"
#include "practice/file_trash.h"
#include "practice/folder_listing.h"
#include "practice/written_files.h"

namespace {

struct Leftover {
  QString path;
  WrittenFile of;  // what the file being written held
};

}  // namespace

void RemoveSaveLeftovers(const QString& dataFolder) {
  for (const QString& folder : WrittenFolders()) {
    std::vector<Leftover> leftovers;
    VisitFilesByMask(dataFolder + folder + u'*', 0, [&](QStringView name) {
      const std::optional<QStringView> written = TemporaryFileOf(name);
      const WrittenFile of =
          written ? WrittenFileAt(folder + written->toString()) : WrittenFile::None;
      if (of != WrittenFile::None) leftovers.push_back({dataFolder + folder + name.toString(), of});
    });
    for (const Leftover& leftover : leftovers) {
      const QFileInfo entry(leftover.path);
      if (!entry.isFile() || entry.isSymLink()) continue;
      if (leftover.of == WrittenFile::Record)
        MoveToTrashOrDelete(leftover.path);
      else
        QFile::remove(leftover.path);
    }
  }
}
