/*
 * Runs a handler so that a FileError ends in an error box instead of an exception, and builds on
 * that to write a document and then open it.
 */
#include "ui/guarded.h"

#include <QCoreApplication>

#include "practice/file_error.h"
#include "ui/desktop_services.h"

bool Guarded(DesktopServices& desktop, QWidget* parent, const std::function<void()>& handler) {
  try {
    handler();
    return true;
  } catch (const FileError& error) {
    // Only FileError is caught; an exception of another type still reaches the caller.
    desktop.ShowError(parent, error.message());
    return false;
  }
}

void ShowInBrowser(DesktopServices& desktop, QWidget* parent, const QString& path,
                   const std::function<void()>& write) {
  // Guarded has already shown the failed write, so nothing is opened and no second box follows.
  if (!Guarded(desktop, parent, write)) return;
  if (!desktop.OpenDocument(path))
    desktop.ShowError(parent, QCoreApplication::translate("Guarded",
                                                          "ブラウザを起動できませんでした。\n"
                                                          "印刷用のファイルは %1 に作成しました。")
                                  .arg(path));
}
