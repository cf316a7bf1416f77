/*
 * Makes one folder level with POSIX mkdir and turns the errno of a failure into the FileError text
 * that the caller chose.
 */
#include "practice/folder_creation.h"

#include <sys/stat.h>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <cerrno>

#include "practice/file_error.h"
#include "practice/system_error_text.h"

namespace {

QString InputOutputErrorMessage(int error) {
  switch (error) {
    case ENOENT:
    case ENOTDIR:
      return QCoreApplication::translate("FolderCreation", "不正なファイル名です");
    case EACCES:
    case EPERM:
      return QCoreApplication::translate("FolderCreation", "ファイルへのアクセスが拒否されました");
    default:
      return QCoreApplication::translate("FolderCreation", "I/O エラー (%1)").arg(error);
  }
}

}  // namespace

QString CannotMakeFolderMessage(const QString& folder, int error) {
  return WithCause(QCoreApplication::translate("FolderCreation", "フォルダ %1 を作成できません")
                       .arg(QDir::toNativeSeparators(folder)),
                   SystemErrorText(error));
}

void CreateFolderIfMissing(const QString& folder, FolderErrorText text) {
  // isDir follows links, so a link to a folder counts as a folder already there.
  if (QFileInfo(folder).isDir()) return;
  // A plain file at this path gets past the check above and fails here with EEXIST, which
  // InputOutputError words through the default case: "I/O エラー (17)" on Linux.
  if (::mkdir(QFile::encodeName(folder).constData(), 0777) != 0)
    throw FileError(text == FolderErrorText::InputOutputError
                        ? InputOutputErrorMessage(errno)
                        : CannotMakeFolderMessage(folder, errno));
}
