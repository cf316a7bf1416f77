/*
 * A settings dialog of fixed size whose check boxes and radio buttons mirror the keys of one ini
 * section. The constructor makes the controls, then prepares IniStore and calls FormCreate, which
 * ticks them from the file; OK writes them back and closes. In between, the controls themselves
 * are the only copy of the values, so Settings tells what is ticked at the moment. SettingKeys
 * pairs each key with its control for reading and writing alike.
 */
#include "report/form2.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QList>
#include <QPushButton>
#include <QRadioButton>

#include "practice/file_error.h"
#include "practice/written_files.h"

namespace {

constexpr QSize ClientSize(337, 145);
const QString Section = QStringLiteral("Print");

// A key of the section, the control that holds it and its value when it is missing, in
// the order of reading and writing.
struct SettingKey {
  QString ident;
  QAbstractButton* control;
  bool defaultValue;
};

// Copies the control pointers out of form, so it may be called only once the constructor has made
// them. Number and Point are separate keys although their buttons exclude each other.
QList<SettingKey> SettingKeys(const TForm2& form) {
  return {{QStringLiteral("Information"), form.CheckBox4, true},
          {QStringLiteral("Result"), form.CheckBox1, true},
          {QStringLiteral("Position"), form.CheckBox2, true},
          {QStringLiteral("Comment"), form.CheckBox3, true},
          {QStringLiteral("Number"), form.RadioButton1, true},
          {QStringLiteral("Point"), form.RadioButton2, false}};
}

// Selecting a radio button clears the other one; clearing it by code, which its group
// refuses to do, leaves neither selected.
void SetTicked(QAbstractButton* button, bool ticked) {
  // Exclusivity is lifted only for clearing and put back afterwards. While ticking it stays on,
  // because it is what clears the other button. A check box is not exclusive and passes through
  // unchanged.
  const bool exclusive = button->autoExclusive();
  button->setAutoExclusive(exclusive && ticked);
  button->setChecked(ticked);
  button->setAutoExclusive(exclusive);
}

// Sized to its text by Qt when the dialog is first shown.
QLabel* PlaceLabel(QWidget* parent, const QString& caption, int x, int y) {
  // The parent owns the label and deletes it; the same holds for the buttons made below.
  auto* label = new QLabel(caption, parent);
  label->move(x, y);
  return label;
}

template <typename Button>
Button* PlaceButton(QWidget* parent, const QString& caption, QRect geometry, bool ticked) {
  auto* button = new Button(caption, parent);
  button->setGeometry(geometry);
  button->setChecked(ticked);
  return button;
}

}  // namespace

TForm2::TForm2(const QString& applicationFolder, ShowError showError, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                          Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint),
      IniStore(applicationFolder),
      showError_(std::move(showError)) {
  setObjectName(QStringLiteral("Form2"));
  setWindowTitle(QCoreApplication::translate("Form2", "設定"));
  setFixedSize(ClientSize);

  Label1 = PlaceLabel(
      this, QCoreApplication::translate("Form2", "出力する項目を選択してください。"), 8, 8);
  Label2 = PlaceLabel(
      this, QCoreApplication::translate("Form2", "的中位置の表示方法を選択してください。"), 8, 64);
  CheckBox1 = PlaceButton<QCheckBox>(this, QCoreApplication::translate("Form2", "的中結果"),
                                     {104, 32, 73, 17}, true);
  CheckBox2 = PlaceButton<QCheckBox>(this, QCoreApplication::translate("Form2", "的中位置"),
                                     {184, 32, 65, 17}, true);
  CheckBox3 = PlaceButton<QCheckBox>(this, QCoreApplication::translate("Form2", "コメント"),
                                     {272, 32, 57, 17}, true);
  Button1 = new QPushButton(QStringLiteral("OK"), this);
  Button1->setGeometry(256, 112, 75, 25);
  // A push button in a QDialog is auto-default, so Enter in a check box would press it; this turns
  // that off.
  Button1->setAutoDefault(false);
  connect(Button1, &QPushButton::clicked, this, &TForm2::Button1Click);
  CheckBox4 = PlaceButton<QCheckBox>(this, QCoreApplication::translate("Form2", "的中情報"),
                                     {16, 32, 73, 17}, true);
  // The radio buttons exclude each other because they share a parent; no button group is needed.
  RadioButton1 = PlaceButton<QRadioButton>(
      this, QCoreApplication::translate("Form2", "数字で表示する"), {16, 88, 105, 17}, true);
  RadioButton2 = PlaceButton<QRadioButton>(
      this, QCoreApplication::translate("Form2", "点で表示する"), {128, 88, 89, 17}, false);

  // setTabOrder links two widgets at a time, so the list is chained pair by pair. CheckBox4 has
  // the focus first although it is fifth here, and Tab goes on from it to the radio buttons.
  const QList<QWidget*> tabOrder{CheckBox1, CheckBox2,    CheckBox3,   Button1,
                                 CheckBox4, RadioButton1, RadioButton2};
  for (qsizetype i = 1; i < tabOrder.size(); ++i) setTabOrder(tabOrder[i - 1], tabOrder[i]);
  CheckBox4->setFocus();

  // The store has to be set up before FormCreate reads from it, and the controls must exist by
  // then too.
  IniStore.SetDefaultDir(ddApplication);
  IniStore.SetFileName(QStringLiteral("data/") + SettingsFileName);
  IniStore.SetFence(fnNone);
  IniStore.Loaded();
  FormCreate();
}

void TForm2::FormCreate() {
  // The keys are applied in order, which matters for the last two: if the file sets both Number
  // and Point, ticking Point clears Number again; if it sets neither, both buttons end up clear.
  for (const SettingKey& key : SettingKeys(*this))
    SetTicked(key.control, IniStore.ReadBool(Section, key.ident, key.defaultValue));
}

void TForm2::Button1Click() {
  // The values are collected first, so that one call writes all six.
  QList<IniBool> values;
  for (const SettingKey& key : SettingKeys(*this))
    values.append({key.ident, key.control->isChecked()});
  try {
    IniStore.WriteBools(Section, values);
  } catch (const FileError& error) {
    // After a failed write the dialog stays open with its ticks as they were, and OK can be
    // pressed again.
    showError_(this, error.message());
    return;
  }
  close();
}

void TForm2::keyPressEvent(QKeyEvent* event) {
  // There is no cancel button: Escape does not close the dialog.
  if (event->matches(QKeySequence::Cancel)) return;
  // Other keys keep what QDialog does with them.
  QDialog::keyPressEvent(event);
}

ReportSettings TForm2::Settings() const {
  // The values fill ReportSettings by position, so they follow its fields and not the numbers of
  // the controls: CheckBox4 comes first. RadioButton1 alone decides the last one, which is false
  // with RadioButton2 selected and also with neither.
  return {CheckBox4->isChecked(), CheckBox1->isChecked(), CheckBox2->isChecked(),
          CheckBox3->isChecked(), RadioButton1->isChecked()};
}
