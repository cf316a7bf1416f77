#pragma once

#include <QString>

// How a folder that cannot be made is reported.
enum class FolderErrorText {
  // "フォルダ %s を作成できません（reason）": the folder's path and the system's reason.
  NamesTheFolder,
  // The input/output error's own text: "不正なファイル名です" when the parent folder is
  // missing, "ファイルへのアクセスが拒否されました" when access is denied, otherwise
  // "I/O エラー (%d)" with the system's error number.
  InputOutputError,
};

// "フォルダ %s を作成できません（cause）", the cause told by the system's error number.
QString CannotMakeFolderMessage(const QString& folder, int error);

// Makes a folder, one level deep (its parent must exist), unless a folder is there already.
// Throws FileError with the chosen text when it cannot be made.
void CreateFolderIfMissing(const QString& folder, FolderErrorText text);
