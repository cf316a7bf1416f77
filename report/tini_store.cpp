/*
 * Keeps a settings file's name as it was given together with the file it resolves to, and reads
 * and writes booleans there. The constructor, SetDefaultDir and SetFileName each resolve the name
 * anew, so the two stay in step. Loaded fills in a name only while none is set.
 */
#include "report/tini_store.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

#include "practice/number_text.h"

// Resolved reads the folder, the default place and the name; they are declared before file_ and so
// are already initialised here.
TIniStore::TIniStore(QString applicationFolder)
    : applicationFolder_(std::move(applicationFolder)), file_(Resolved(fileName_)) {}

void TIniStore::Loaded() {
  if (!fileName_.isEmpty()) return;
  QString name = QFileInfo(QCoreApplication::applicationFilePath()).completeBaseName() +
                 QStringLiteral(".INI");
  // Only A to Z change: "MyApp.INI" becomes "myapp.ini" here and "Myapp.ini" below.
  for (QChar& c : name)
    if (c >= u'A' && c <= u'Z') c = c.toLower();
  // The appended ".INI" keeps name from being empty, so front() is valid.
  if (name.front() >= u'a' && name.front() <= u'z') name.front() = name.front().toUpper();
  SetFileName(name);
}

void TIniStore::SetDefaultDir(TIniStoreDefaultDir value) {
  defaultDir_ = value;
  SetFileName(fileName_);
}

void TIniStore::SetFileName(const QString& value) {
  fileName_ = value;
  file_ = IniFile(Resolved(value));
}

QString TIniStore::Resolved(const QString& name) const {
  if (QDir::isAbsolutePath(name)) return name;
  if (name.contains(u'/') || defaultDir_ == ddApplication) return applicationFolder_ + name;
  if (defaultDir_ == ddWindows)
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + u'/' + name;
  return name;
}

bool TIniStore::ReadBool(const QString& section, const QString& ident, bool defaultValue) const {
  return ReadInteger(file_.ReadString(section, ident).toStdString(), defaultValue ? 1 : 0) != 0;
}

void TIniStore::WriteBool(const QString& section, const QString& ident, bool value) const {
  WriteBools(section, {{ident, value}});
}

void TIniStore::WriteBools(const QString& section, const QList<IniBool>& values) const {
  QList<IniEntry> entries;
  for (const IniBool& key : values)
    entries.append({section, key.ident, key.value ? QStringLiteral("1") : QStringLiteral("0")});
  file_.Write(entries);
}
