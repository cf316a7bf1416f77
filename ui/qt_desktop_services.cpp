#include "ui/qt_desktop_services.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDesktopServices>
#include <QFileDialog>
#include <QMessageBox>
#include <QUrl>

#include "ui/arrow_choice_dialog.h"

namespace {

// The window a box belongs to: the parent, when its window is on the screen; else none, so
// that Qt centres the box on the screen rather than about where a window not yet shown
// would stand (the start-up's errors come before the main window shows).
QWidget* Owner(QWidget* parent) {
  return parent != nullptr && parent->window()->isVisible() ? parent : nullptr;
}

}  // namespace

void QtDesktopServices::ShowError(QWidget* parent, const QString& message) {
  QMessageBox::critical(Owner(parent), QCoreApplication::translate("QtDesktopServices", "カゼノキ"),
                        message);
}

void QtDesktopServices::ShowWarning(QWidget* parent, const QString& message) {
  QMessageBox::warning(Owner(parent), QCoreApplication::translate("QtDesktopServices", "カゼノキ"),
                       message);
}

bool QtDesktopServices::AskYesNo(QWidget* parent, const QString& caption, const QString& text) {
  return QMessageBox::question(Owner(parent), caption, text, QMessageBox::Yes | QMessageBox::No,
                               QMessageBox::No) == QMessageBox::Yes;
}

void QtDesktopServices::Beep() { QApplication::beep(); }

std::optional<QString> QtDesktopServices::AskSaveFileName(QWidget* parent, const QString& filter,
                                                          const QString& proposedName) {
  // The filter's description is shown as written, without Qt's repeat of its patterns. The
  // dialog does not ask about replacing the name typed: the caller decides the file written.
  const QString path = QFileDialog::getSaveFileName(
      Owner(parent), QString(), proposedName, filter, nullptr,
      QFileDialog::HideNameFilterDetails | QFileDialog::DontConfirmOverwrite);
  if (path.isEmpty()) return std::nullopt;
  return path;
}

bool QtDesktopServices::OpenDocument(const QString& path) {
  return QDesktopServices::openUrl(QUrl::fromLocalFile(path));
}

std::optional<std::vector<bool>> QtDesktopServices::ChooseArrows(QWidget* parent,
                                                                 const ArrowChoice& choice) {
  ArrowChoiceDialog dialog(choice, Owner(parent));
  if (dialog.exec() != QDialog::Accepted) return std::nullopt;
  return dialog.windowPicked();
}
