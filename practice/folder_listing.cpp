#include "practice/folder_listing.h"

#include <dirent.h>
#include <sys/stat.h>
#include <QFile>
#include <cerrno>
#include <cstring>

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

}  // namespace

// Entry names are UTF-8 (see QFile::decodeName). Most are ASCII and are widened into a
// buffer of the entry's own: in a folder of tens of thousands of day files, a string
// allocated for each name would cost half as much again as the listing itself.
QStringView FolderEntry::name() const {
  if (name_) return *name_;
  qsizetype size = 0;
  for (; entry_.d_name[size] != '\0'; ++size) {
    if (static_cast<unsigned char>(entry_.d_name[size]) >= 0x80) {
      decoded_ = QFile::decodeName(entry_.d_name);
      name_ = QFile::encodeName(decoded_) == entry_.d_name ? QStringView(decoded_) : QStringView();
      return *name_;
    }
    buffer_[size] = char16_t(entry_.d_name[size]);
  }
  name_ = QStringView(buffer_.data(), size);
  return *name_;
}

bool FolderEntry::isFolder() const {
  if (entry_.d_type != DT_UNKNOWN && entry_.d_type != DT_LNK) return entry_.d_type == DT_DIR;
  struct stat info {};
  return ::stat(QFile::encodeName(folder_).append(entry_.d_name).constData(), &info) == 0 &&
         S_ISDIR(info.st_mode);
}

QString VisitFolder(const QString& folder, const std::function<void(const FolderEntry&)>& visit) {
  DIR* directory = ::opendir(QFile::encodeName(folder).constData());
  if (directory == nullptr) return QString::fromLocal8Bit(std::strerror(errno));
  for (;;) {
    errno = 0;
    const dirent* entry = ::readdir(directory);
    if (entry == nullptr) break;
    visit(FolderEntry(folder, *entry));
  }
  const int error = errno;
  ::closedir(directory);
  return error != 0 ? QString::fromLocal8Bit(std::strerror(error)) : QString();
}

bool VisitFilesByMask(const QString& mask, int attributes,
                      const std::function<void(QStringView name)>& visit) {
  const qsizetype slash = mask.lastIndexOf(u'/');
  const QString folder = slash < 0 ? QStringLiteral("./") : mask.left(slash + 1);
  QString pattern = mask.sliced(slash + 1);
  for (QChar& c : pattern) c = Folded(c);
  bool found = false;
  VisitFolder(folder, [&](const FolderEntry& entry) {
    const QStringView name = entry.name();
    if (name.isEmpty() || !MatchesPattern(name, pattern)) return;
    if (name.front() == u'.' && !(attributes & faHidden)) return;
    if (!(attributes & faDirectory) && entry.isFolder()) return;
    visit(name);
    found = true;
  });
  return found;
}

bool ListFilesByMask(const QString& mask, int attributes, QStringList& list, bool stripExtension) {
  return VisitFilesByMask(mask, attributes, [&](QStringView name) {
    const qsizetype dot = stripExtension ? name.lastIndexOf(u'.') : -1;
    list.append((dot < 0 ? name : name.first(dot)).toString());
  });
}
