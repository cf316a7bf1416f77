#pragma once

#include "ui/desktop_services.h"

// The real desktop: QMessageBox, QApplication::beep, QFileDialog, QDesktopServices. Every box
// and dialog is centred on the window it belongs to, or on the screen while that window is
// not shown.
class QtDesktopServices : public DesktopServices {
 public:
  void ShowError(QWidget* parent, const QString& message) override;
  void ShowWarning(QWidget* parent, const QString& message) override;
  bool AskYesNo(QWidget* parent, const QString& caption, const QString& text) override;
  void Beep() override;
  std::optional<QString> AskSaveFileName(QWidget* parent, const QString& filter,
                                         const QString& proposedName) override;
  bool OpenDocument(const QString& path) override;
  std::optional<std::vector<bool>> ChooseArrows(QWidget* parent,
                                                const ArrowChoice& choice) override;
};
