#include "ui/save_as.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <utility>

#include "report/report_paths.h"
#include "ui/desktop_services.h"

SaveAs::SaveAs(DesktopServices& desktop, QString filter, QString extension)
    : desktop_(desktop), filter_(std::move(filter)), extension_(std::move(extension)) {}

std::optional<QString> SaveAs::AskPath(QWidget* parent, const QString& proposedName) {
  // Never the folder the program was started from, which the user did not choose.
  const QDir folder(lastChosen_.isEmpty() ? QDir::homePath() : QFileInfo(lastChosen_).path());
  const QString offered = !proposedName.isEmpty()  ? folder.filePath(proposedName)
                          : !lastChosen_.isEmpty() ? lastChosen_
                                                   : folder.path();
  const std::optional<QString> chosen = desktop_.AskSaveFileName(parent, filter_, offered);
  if (!chosen) return std::nullopt;
  lastChosen_ = *chosen;
  const QString path = WithExtension(*chosen, extension_);
  // Asked about the file that is written, which the new extension may make another one than
  // the name chosen.
  if (QFileInfo::exists(path) &&
      !desktop_.AskYesNo(
          parent, QCoreApplication::translate("SaveAs", "上書き確認"),
          QCoreApplication::translate("SaveAs", "ファイル %1 は既に存在します。\n置き換えますか？")
              .arg(path)))
    return std::nullopt;
  return path;
}
