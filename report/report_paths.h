#pragma once

#include <QString>

// The names a report at a given path is written under: the HTML file itself, and beside
// it a companion folder "<base name>.files" that holds the picture of the positions.
struct ReportPaths {
  QString folder;           // up to and including the last "/"; empty without one
  QString baseName;         // the file name without its last dot and what follows
  QString companionFolder;  // folder + base name + ".files/"
  QString bitmapFile;       // companion folder + "Hitting.bmp"
  // The picture as the HTML file refers to it: relative, with a backslash, which
  // browsers read as a separator in file URLs. "#", "?" and "%" in the base name are
  // percent-encoded, as they would otherwise end or garble the reference.
  QString pictureReference;
};

ReportPaths DeriveReportPaths(const QString& path);

// The path with its extension replaced by extension (".htm"), or extension appended when
// it has none.
QString WithExtension(const QString& path, const QString& extension);
