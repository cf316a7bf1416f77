#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QList>
#include <QString>
#include <utility>

// One key's value to set in a section.
struct IniEntry {
  QString section;
  QString key;
  QString value;
};

// The value of a key in the bytes of an INI file (Shift-JIS): section and key names match
// without regard to case, the first of a name counts, and the blanks around the value are
// dropped. Empty when the section or the key is missing.
QString IniValue(QByteArrayView text, const QString& section, const QString& key);

// The bytes of an INI file with the entries set: a value is replaced where it stands, a
// missing key is added after the last line of its section, a missing section at the end.
// Every other line stays as it was; lines end in CR LF. Throws UnencodableCharacter for a
// name or value that Shift-JIS cannot hold.
QByteArray WithIniEntries(QByteArrayView text, const QList<IniEntry>& entries);

// An INI file on disk, read and written whole.
class IniFile {
 public:
  explicit IniFile(QString path) : path_(std::move(path)) {}
  const QString& path() const { return path_; }

  // Empty when the file cannot be read, as when it, the section or the key is missing.
  QString ReadString(const QString& section, const QString& key) const;
  // Sets all entries in one atomic write, creating a missing file but no folder. Throws
  // FileError "%s に書き込めません（cause）"; the file is then as it was.
  void Write(const QList<IniEntry>& entries) const;

 private:
  QString path_;
};

// "%s に書き込めません", and the cause in brackets when one is given.
QString CannotWriteIniMessage(const QString& path, const QString& cause = {});
