#pragma once

#include <QByteArray>
#include <QString>

// Whole-file reads and writes. Both throw FileError with the text the user sees.

// "ファイル %s は開けません" when the file cannot be read.
QByteArray ReadFileBytes(const QString& path);

// Writes to a temporary file in the same folder and renames it over path only when
// complete and flushed to disk, so a failure at any point leaves the old file whole.
// "ファイル %s を作成できません" when it cannot be written.
void WriteFileAtomically(const QString& path, const QByteArray& bytes);

QString CannotOpenMessage(const QString& path);
QString CannotCreateMessage(const QString& path);
