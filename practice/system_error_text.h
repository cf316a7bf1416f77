#pragma once

#include <QString>

// The cause of a failed file operation, in Japanese, for the messages the user reads:
// "ディスクの空き容量が足りません" for ENOSPC. The causes a user meets and can mend (a full
// disk, a file or folder in the way, no permission, a read-only disk) have texts of our
// own, whatever the system's locale; any other is the system's text with its number.
QString SystemErrorText(int error);

// The cause when something other than a file or folder (a pipe, a device) stands where a
// file is to be written; never replaced by a file.
QString SpecialFileInPlaceText();

// message, and the cause in brackets when there is one: "ファイル %s を作成できません（cause）".
QString WithCause(const QString& message, const QString& cause);
