/*
 * Turns an error number into a cause and joins a cause to a message. SystemErrorText tries its own
 * texts first and asks strerror only for a number without one. It takes the number as an argument
 * and does not read errno, so a caller must save errno before another call changes it. WithCause
 * accepts a cause from anywhere, an empty one included.
 */
#include "practice/system_error_text.h"

#include <QCoreApplication>
#include <cerrno>
#include <cstring>

// The system's own Japanese texts need the Japanese locale installed and chosen, which a
// desktop in another language, or one started with LANG=C, does not have: the messages
// around these texts are in the program's language whatever the locale.
QString SystemErrorText(int error) {
  switch (error) {
    case ENOSPC:
      return QCoreApplication::translate("SystemErrorText", "ディスクの空き容量が足りません");
    case EDQUOT:
      return QCoreApplication::translate("SystemErrorText", "ディスクの使用量が上限に達しています");
    case EFBIG:
      return QCoreApplication::translate("SystemErrorText", "ファイルが大きすぎます");
    case EACCES:
    case EPERM:
      return QCoreApplication::translate("SystemErrorText", "アクセスが許可されていません");
    case EROFS:
      return QCoreApplication::translate("SystemErrorText", "読み取り専用のディスクです");
    case EISDIR:
      return QCoreApplication::translate("SystemErrorText", "同じ名前のフォルダがあります");
    case EEXIST:
      return QCoreApplication::translate("SystemErrorText", "同じ名前のファイルがあります");
    case ENOENT:
      return QCoreApplication::translate("SystemErrorText", "ファイルやフォルダが見つかりません");
    case ENOTDIR:
      return QCoreApplication::translate("SystemErrorText",
                                         "フォルダの名前のところにファイルがあります");
    case ENAMETOOLONG:
      return QCoreApplication::translate("SystemErrorText", "名前が長すぎます");
    case ELOOP:
      return QCoreApplication::translate("SystemErrorText",
                                         "シンボリックリンクの連なりが長すぎます");
    case EIO:
      return QCoreApplication::translate("SystemErrorText", "ディスクの読み書きに失敗しました");
    case EPIPE:
      return QCoreApplication::translate("SystemErrorText", "書き込み先のパイプが閉じられました");
    // EMFILE is the limit of this process, ENFILE that of the whole system.
    case EMFILE:
    case ENFILE:
      return QCoreApplication::translate("SystemErrorText", "開いているファイルが多すぎます");
    default:
      // strerror answers in the locale's encoding, hence fromLocal8Bit.
      return QStringLiteral("%1 (%2)").arg(QString::fromLocal8Bit(std::strerror(error)),
                                           QString::number(error));
  }
}

QString SpecialFileInPlaceText() {
  return QCoreApplication::translate("SystemErrorText", "同じ名前のパイプやデバイスがあります");
}

// An empty cause leaves the message as it is, without empty brackets. Both places are filled by
// one arg call: with two calls in a row, a "%2" in a file name within message would be taken for
// the place of the cause.
QString WithCause(const QString& message, const QString& cause) {
  return cause.isEmpty()
             ? message
             : QCoreApplication::translate("SystemErrorText", "%1（%2）").arg(message, cause);
}
