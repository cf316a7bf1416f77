#include "practice/folder_listing.h"

#include <dirent.h>
#include <sys/stat.h>
#include <QFile>
#include <array>

namespace {

// Letters compare without regard to case; names are mostly ASCII, so that is done inline.
char16_t Folded(QChar c) {
  if (c.unicode() < 0x80)
    return c.unicode() >= u'A' && c.unicode() <= u'Z' ? c.unicode() + 0x20 : c.unicode();
  return c.toCaseFolded().unicode();
}

// Windows file-name patterns know only * and ?; our own matcher also avoids building a
// regular expression match for each of tens of thousands of names. The pattern is folded.
bool MatchesPattern(QStringView name, QStringView pattern) {
  qsizetype n = 0;
  qsizetype p = 0;
  qsizetype starAt = -1;      // pattern position after the last *
  qsizetype starMatched = 0;  // name characters that the last * has taken so far
  while (n < name.size()) {
    if (p < pattern.size() && pattern[p] == u'*') {
      starAt = ++p;
      starMatched = n;
    } else if (p < pattern.size() && (pattern[p] == u'?' || pattern[p] == Folded(name[n]))) {
      ++n;
      ++p;
    } else if (starAt >= 0) {
      p = starAt;
      n = ++starMatched;
    } else {
      return false;
    }
  }
  while (p < pattern.size() && pattern[p] == u'*') ++p;
  return p == pattern.size();
}

// Entry names are UTF-8 (see QFile::decodeName). Most are ASCII and are widened into a
// buffer on the stack: in a folder of tens of thousands of day files, a string allocated
// for each name would cost half as much again as the listing itself. A name that is not
// valid UTF-8 has no text that would open the entry again: it gives an empty view.
QStringView NameOf(const dirent& entry, std::array<char16_t, sizeof entry.d_name>& buffer,
                   QString& decoded) {
  qsizetype size = 0;
  for (; entry.d_name[size] != '\0'; ++size) {
    if (static_cast<unsigned char>(entry.d_name[size]) >= 0x80) {
      decoded = QFile::decodeName(entry.d_name);
      if (QFile::encodeName(decoded) != entry.d_name) return {};
      return decoded;
    }
    buffer[size] = char16_t(entry.d_name[size]);
  }
  return QStringView(buffer.data(), size);
}

bool IsDirectory(const QString& folder, const dirent& entry) {
  if (entry.d_type != DT_UNKNOWN && entry.d_type != DT_LNK) return entry.d_type == DT_DIR;
  struct stat info {};
  return ::stat(QFile::encodeName(folder).append(entry.d_name).constData(), &info) == 0 &&
         S_ISDIR(info.st_mode);
}

}  // namespace

bool VisitFilesByMask(const QString& mask, int attributes,
                      const std::function<void(QStringView name)>& visit) {
  const qsizetype slash = mask.lastIndexOf(u'/');
  const QString folder = slash < 0 ? QStringLiteral("./") : mask.left(slash + 1);
  QString pattern = mask.sliced(slash + 1);
  for (QChar& c : pattern) c = Folded(c);
  DIR* directory = ::opendir(QFile::encodeName(folder).constData());
  if (!directory) return false;
  bool found = false;
  std::array<char16_t, sizeof(dirent::d_name)> buffer;
  QString decoded;
  while (const dirent* entry = ::readdir(directory)) {
    const QStringView name = NameOf(*entry, buffer, decoded);
    if (name.isEmpty() || !MatchesPattern(name, pattern)) continue;
    if (name.front() == u'.' && !(attributes & faHidden)) continue;
    if (!(attributes & faDirectory) && IsDirectory(folder, *entry)) continue;
    visit(name);
    found = true;
  }
  ::closedir(directory);
  return found;
}

bool ListFilesByMask(const QString& mask, int attributes, QStringList& list, bool stripExtension) {
  return VisitFilesByMask(mask, attributes, [&](QStringView name) {
    const qsizetype dot = stripExtension ? name.lastIndexOf(u'.') : -1;
    list.append((dot < 0 ? name : name.first(dot)).toString());
  });
}
