#include "practice/system_error_text.h"

#include <cerrno>
#include <cstring>

// The system's own Japanese texts need the Japanese locale installed and chosen, which a
// desktop in another language, or one started with LANG=C, does not have: the messages
// around these texts are Japanese whatever the locale.
QString SystemErrorText(int error) {
  switch (error) {
    case ENOSPC:
      return QStringLiteral("ディスクの空き容量が足りません");
    case EDQUOT:
      return QStringLiteral("ディスクの使用量が上限に達しています");
    case EFBIG:
      return QStringLiteral("ファイルが大きすぎます");
    case EACCES:
    case EPERM:
      return QStringLiteral("アクセスが許可されていません");
    case EROFS:
      return QStringLiteral("読み取り専用のディスクです");
    case EISDIR:
      return QStringLiteral("同じ名前のフォルダがあります");
    case EEXIST:
      return QStringLiteral("同じ名前のファイルがあります");
    case ENOENT:
      return QStringLiteral("ファイルやフォルダが見つかりません");
    case ENOTDIR:
      return QStringLiteral("フォルダの名前のところにファイルがあります");
    case ENAMETOOLONG:
      return QStringLiteral("名前が長すぎます");
    case ELOOP:
      return QStringLiteral("シンボリックリンクの連なりが長すぎます");
    case EIO:
      return QStringLiteral("ディスクの読み書きに失敗しました");
    case EPIPE:
      return QStringLiteral("書き込み先のパイプが閉じられました");
    case EMFILE:
    case ENFILE:
      return QStringLiteral("開いているファイルが多すぎます");
    default:
      return QStringLiteral("%1 (%2)").arg(QString::fromLocal8Bit(std::strerror(error)),
                                           QString::number(error));
  }
}

QString SpecialFileInPlaceText() { return QStringLiteral("同じ名前のパイプやデバイスがあります"); }

QString WithCause(const QString& message, const QString& cause) {
  return cause.isEmpty() ? message : message + QStringLiteral("（%1）").arg(cause);
}
