#pragma once

#include <QString>
#include <QStringList>
#include <functional>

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
