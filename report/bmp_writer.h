#pragma once

#include <QImage>
#include <QString>

// Writes a picture as a Windows bitmap of 32 bits per pixel without a colour table: the
// 14-byte file header, the 40-byte information header, then the rows bottom-up as blue,
// green, red and an unused byte. (Qt's own BMP writer always writes 24 bits per pixel.)
// Atomically; throws FileError "ファイル %s を作成できません（cause）".
void WriteBitmapFile(const QString& path, const QImage& picture);
