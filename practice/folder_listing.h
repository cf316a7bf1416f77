#pragma once

#include <dirent.h>
#include <QByteArrayView>
#include <QString>
#include <QStringList>
#include <array>
#include <functional>
#include <optional>

// File attribute flags of ListFilesByMask. On Linux an entry is a folder when it is a
// directory (a link to one included) and hidden when its name begins with "."; no entry
// carries the system (4) or volume-label (8) flag.
constexpr int faHidden = 2;
constexpr int faDirectory = 16;

// Appends to list the names of the entries of a folder that match a pattern, in the
// order the file system enumerates them. mask is the folder followed by the pattern
// ("data/*.kyd"); * and ? match any run of characters and any one character, letters
// match without regard to case. An entry that is hidden or a folder passes only when
// attributes holds that flag. Names that are not UTF-8 are never listed: no path made of
// text would open them. stripExtension drops everything from the name's last dot. True
// when at least one entry was appended.
bool ListFilesByMask(const QString& mask, int attributes, QStringList& list, bool stripExtension);

// The same search, handing each name to visit instead of keeping them all. The view is
// valid during the call only.
bool VisitFilesByMask(const QString& mask, int attributes,
                      const std::function<void(QStringView name)>& visit);

// An entry of a folder as a listing meets it, valid during the visit only.
class FolderEntry {
 public:
  FolderEntry(const QString& folder, const dirent& entry) : folder_(folder), entry_(entry) {}
  // Its name as the system gives it: a look that a listing of thousands of day files can
  // afford for every entry before it asks for the name.
  QByteArrayView bytes() const { return QByteArrayView(entry_.d_name); }
  // Its name; empty for a name that is not UTF-8, which no path made of text would open.
  QStringView name() const;
  // Whether it is a folder, or a link to one.
  bool isFolder() const;

 private:
  const QString& folder_;
  const dirent& entry_;
  // The name, decoded when first asked for.
  mutable std::optional<QStringView> name_;
  mutable std::array<char16_t, sizeof(dirent::d_name)> buffer_;
  mutable QString decoded_;
};

// Hands every entry of folder (ending with "/") to visit, "." and ".." included, in the
// order the file system enumerates them. The system's message when the folder cannot be
// listed, or its listing broke off; else empty.
QString VisitFolder(const QString& folder, const std::function<void(const FolderEntry&)>& visit);
