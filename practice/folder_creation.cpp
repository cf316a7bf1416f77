#include "practice/folder_creation.h"

#include <sys/stat.h>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <cerrno>
#include <cstring>

#include "practice/file_error.h"

namespace {

QString InputOutputErrorMessage(int error) {
  switch (error) {
    case ENOENT:
    case ENOTDIR:
      return QStringLiteral("不正なファイル名です");
    case EACCES:
    case EPERM:
      return QStringLiteral("ファイルへのアクセスが拒否されました");
    default:
      return QStringLiteral("I/O エラー (%1)").arg(error);
  }
}

QString Message(const QString& folder, FolderErrorText text, int error) {
  if (text == FolderErrorText::InputOutputError) return InputOutputErrorMessage(error);
  return QStringLiteral("フォルダ %1 を作成できません（%2）")
      .arg(QDir::toNativeSeparators(folder), QString::fromLocal8Bit(std::strerror(error)));
}

}  // namespace

void CreateFolderIfMissing(const QString& folder, FolderErrorText text) {
  if (QFileInfo(folder).isDir()) return;
  if (::mkdir(QFile::encodeName(folder).constData(), 0777) != 0)
    throw FileError(Message(folder, text, errno));
}
