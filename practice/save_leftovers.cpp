/*
 * Finds the temporary files left beside the files written in a data folder, then removes them: a
 * record's by way of the trash, others outright.
 */
#include "practice/save_leftovers.h"

#include <QFile>
#include <QFileInfo>

#include "practice/atomic_file.h"
#include "practice/file_trash.h"
#include "practice/folder_listing.h"

std::vector<SaveLeftover> FindSaveLeftovers(const QString& dataFolder,
                                            const DataFolderVisit& alsoVisit) {
  std::vector<SaveLeftover> leftovers;
  for (const QString& folder : WrittenFolders()) {
    // Files, hidden ones aside. Most entries are day files: the marker is looked for in the
    // bytes before a name is decoded.
    VisitFolder(dataFolder + folder, [&](const FolderEntry& entry) {
      // Comes before the filters, so alsoVisit also gets entries that are no leftovers, but only
      // those directly in dataFolder (the empty folder name).
      if (alsoVisit && folder.isEmpty()) alsoVisit(entry);
      if (!MarksTemporaryFile(entry.bytes())) return;
      const QStringView name = entry.name();
      if (name.isEmpty() || name.front() == u'.' || entry.isFolder()) return;
      const std::optional<QStringView> written = TemporaryFileOf(name);
      const WrittenFile of =
          written ? WrittenFileAt(folder + written->toString()) : WrittenFile::None;
      if (of != WrittenFile::None) leftovers.push_back({folder + name.toString(), of});
    });
  }
  // Asks the file system about the few matches only. isFile() follows links, so a link to a file
  // passes it and needs isSymLink() to be dropped.
  std::erase_if(leftovers, [&dataFolder](const SaveLeftover& leftover) {
    const QFileInfo entry(dataFolder + leftover.path);
    return !entry.isFile() || entry.isSymLink();
  });
  return leftovers;
}

void RemoveSaveLeftovers(const QString& dataFolder, const DataFolderVisit& alsoVisit) {
  // Results are not checked: a leftover that stays is found again by the next call.
  for (const SaveLeftover& leftover : FindSaveLeftovers(dataFolder, alsoVisit)) {
    if (leftover.of == WrittenFile::Record)
      MoveToTrashOrDelete(dataFolder + leftover.path);
    else
      QFile::remove(dataFolder + leftover.path);
  }
}
