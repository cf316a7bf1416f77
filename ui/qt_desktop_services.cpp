#include "ui/qt_desktop_services.h"

#include <QApplication>
#include <QDesktopServices>
#include <QFileDialog>
#include <QMessageBox>
#include <QUrl>

void QtDesktopServices::ShowError(QWidget* parent, const QString& message) {
  QMessageBox::critical(parent, QStringLiteral("カゼノキ"), message);
}

bool QtDesktopServices::AskYesNo(QWidget* parent, const QString& caption, const QString& text) {
  return QMessageBox::question(parent, caption, text, QMessageBox::Yes | QMessageBox::No,
                               QMessageBox::No) == QMessageBox::Yes;
}

void QtDesktopServices::Beep() { QApplication::beep(); }

std::optional<QString> QtDesktopServices::AskSaveFileName(QWidget* parent, const QString& filter,
                                                          const QString& proposedName) {
  const QString path = QFileDialog::getSaveFileName(parent, QString(), proposedName, filter);
  if (path.isEmpty()) return std::nullopt;
  return path;
}

bool QtDesktopServices::OpenDocument(const QString& path) {
  return QDesktopServices::openUrl(QUrl::fromLocalFile(path));
}
