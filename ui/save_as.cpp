#include "ui/save_as.h"

#include <QFileInfo>
#include <utility>

#include "report/report_paths.h"
#include "ui/desktop_services.h"

SaveAs::SaveAs(DesktopServices& desktop, QString filter, QString extension)
    : desktop_(desktop), filter_(std::move(filter)), extension_(std::move(extension)) {}

std::optional<QString> SaveAs::AskPath(QWidget* parent, const QString& firstProposal) {
  const std::optional<QString> chosen = desktop_.AskSaveFileName(
      parent, filter_, lastChosen_.isEmpty() ? firstProposal : lastChosen_);
  if (!chosen) return std::nullopt;
  lastChosen_ = *chosen;
  const QString path = WithExtension(*chosen, extension_);
  // Asked about the file that is written, which the new extension may make another one than
  // the name chosen.
  if (QFileInfo::exists(path) &&
      !desktop_.AskYesNo(
          parent, QStringLiteral("上書き確認"),
          QStringLiteral("ファイル %1 は既に存在します。\n置き換えますか？").arg(path)))
    return std::nullopt;
  return path;
}
