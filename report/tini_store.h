#pragma once

#include <QList>
#include <QString>
#include <cstdint>

#include "report/ini_file.h"

// Where a file name without a folder part is looked for.
enum TIniStoreDefaultDir : std::uint8_t { ddApplication, ddWindows, ddNone };

// Kept with the settings of a window; reading and writing do not consult it.
enum TIniStoreFence : std::uint8_t { fnDoubleQuote, fnParenthesis, fnVer11Mode, fnNone };

// One boolean key of a section, to be written.
struct IniBool {
  QString ident;
  bool value;
};

// A window's settings file: where it is, and its boolean keys.
//
// A name is resolved on every change of FileName or DefaultDir: an absolute path stands as
// it is, and a relative name with a folder part is taken from the application folder, so
// "data/Setting.ini" always means the data folder beside the executable, whatever the
// current folder is. A name without a folder part is put in the application folder
// (ddApplication), in the user's configuration folder (ddWindows) or left as it is (ddNone).
class TIniStore {
 public:
  // applicationFolder ends with "/". The name starts empty, under ddApplication.
  explicit TIniStore(QString applicationFolder);

  // Called once the owner has set the properties: an empty FileName becomes the
  // executable's name with ".ini", in lower case with a capital first letter.
  void Loaded();

  TIniStoreDefaultDir DefaultDir() const { return defaultDir_; }
  void SetDefaultDir(TIniStoreDefaultDir value);
  // The name as it was set, never the resolved path.
  const QString& FileName() const { return fileName_; }
  void SetFileName(const QString& value);
  TIniStoreFence Fence() const { return fence_; }
  void SetFence(TIniStoreFence value) { fence_ = value; }
  // The file that the name resolves to.
  const QString& FilePath() const { return file_.path(); }

  // The key read as an integer by the day file's rule: true when it is not zero; the
  // default when the file, section or key is missing or the value is not wholly a number.
  bool ReadBool(const QString& section, const QString& ident, bool defaultValue) const;
  // Writes "1" or "0". Throws FileError "%s に書き込めません".
  void WriteBool(const QString& section, const QString& ident, bool value) const;
  // Writes several keys in one atomic write: a failure leaves the file as it was.
  void WriteBools(const QString& section, const QList<IniBool>& values) const;

 private:
  QString Resolved(const QString& name) const;

  QString applicationFolder_;
  TIniStoreDefaultDir defaultDir_ = ddApplication;
  QString fileName_;
  TIniStoreFence fence_ = fnNone;
  IniFile file_;
};
