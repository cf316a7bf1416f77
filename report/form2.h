#pragma once

#include <QDialog>
#include <QString>
#include <functional>

#include "report/report_settings.h"
#include "report/tini_store.h"

class QCheckBox;
class QLabel;
class QPushButton;
class QRadioButton;

// The report settings: which sections the report holds and whether arrow positions are
// marked by their numbers or by dots. The controls are the settings while the program
// runs; the file is read once, at creation, and written by "OK" only.
class TForm2 : public QDialog {
  Q_OBJECT
 public:
  // applicationFolder ends with "/"; the settings live in its "data/Setting.ini".
  // showError shows a failure in the error box over the dialog.
  using ShowError = std::function<void(QWidget* dialog, const QString& message)>;
  TForm2(const QString& applicationFolder, ShowError showError, QWidget* parent = nullptr);

  // "OK": writes all six keys in one write and closes; on failure the error box, and the
  // dialog stays open.
  void Button1Click();

  // What the report reads: the controls' states.
  ReportSettings Settings() const;

  // Reads the six keys into the controls, one after the other: at creation, and again when
  // the file was put back from a backup.
  void FormCreate();

  QLabel* Label1 = nullptr;
  QLabel* Label2 = nullptr;
  QCheckBox* CheckBox1 = nullptr;
  QCheckBox* CheckBox2 = nullptr;
  QCheckBox* CheckBox3 = nullptr;
  QPushButton* Button1 = nullptr;
  QCheckBox* CheckBox4 = nullptr;
  QRadioButton* RadioButton1 = nullptr;
  QRadioButton* RadioButton2 = nullptr;
  TIniStore IniStore;

 protected:
  void keyPressEvent(QKeyEvent* event) override;

 private:
  ShowError showError_;
};
