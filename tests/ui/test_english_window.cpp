#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QStyle>
#include <QTabBar>
#include <QTableWidget>
#include <QTest>
#include <QTreeWidget>

#include "common/files.h"
#include "common/ui/window_fixture.h"
#include "ui/backup_dialog.h"
#include "ui/day_panel.h"
#include "ui/interface_language.h"

// The window in English: no Japanese left on any page or dialog, and every control's text
// within the place the fixed layout gives it.
class EnglishWindowTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() {
    PrepareGuiTestEnvironment();
    UseLanguage(Language::English);
  }
  void noJapaneseLeft_data() { Places(); }
  void noJapaneseLeft();
  void textsFitTheirControls_data() { Places(); }
  void textsFitTheirControls();
  void dayPrintViewInEnglish();

 private:
  static void Places();
};

namespace {

constexpr int AnalysisTab = 3;

// What the user reads of a widget: its own texts and those of its parts.
QStringList TextsOf(QWidget* widget) {
  QStringList texts{widget->toolTip(), widget->isWindow() ? widget->windowTitle() : QString()};
  if (auto* label = qobject_cast<QLabel*>(widget)) texts << label->text();
  if (auto* button = qobject_cast<QAbstractButton*>(widget)) texts << button->text();
  if (auto* edit = qobject_cast<QLineEdit*>(widget)) texts << edit->placeholderText();
  if (auto* edit = qobject_cast<QPlainTextEdit*>(widget)) texts << edit->toPlainText();
  if (auto* list = qobject_cast<QComboBox*>(widget))
    for (int i = 0; i < list->count(); ++i) texts << list->itemText(i);
  if (auto* tabs = qobject_cast<QTabBar*>(widget))
    for (int i = 0; i < tabs->count(); ++i) texts << tabs->tabText(i);
  if (auto* tree = qobject_cast<QTreeWidget*>(widget))
    for (int i = 0; i < tree->columnCount(); ++i) texts << tree->headerItem()->text(i);
  return texts;
}

// The width a control needs to show its text whole, to the right edge of its letters: a
// check box or a radio button its indicator, the spacing and the text, a button its text
// within a frame of 4 pixels a side, the tabs their size hint.
int NeededWidth(QWidget* widget) {
  auto* button = qobject_cast<QAbstractButton*>(widget);
  if (button == nullptr) return widget->sizeHint().width();
  const int text = widget->fontMetrics().tightBoundingRect(button->text()).right() + 1;
  if (qobject_cast<QCheckBox*>(widget) == nullptr && qobject_cast<QRadioButton*>(widget) == nullptr)
    return text + 2 * 4;
  const QStyle* style = widget->style();
  return style->pixelMetric(QStyle::PM_IndicatorWidth, nullptr, widget) +
         style->pixelMetric(QStyle::PM_CheckBoxLabelSpacing, nullptr, widget) + text;
}

// The Japanese texts of the fixed layout reach up to this far past their controls by the
// measure above, their last glyph's blank side at the edge; the English may as well.
constexpr int JapaneseOverrun = 3;

// The window (or dialog) of a row, shown; the fixture keeps it.
QWidget* Show(WindowFixture& fixture, const QString& place) {
  fixture.writeDay(QDate(2026, 12, 1), HandMadeDay("○×失○").Shot(0, {164, 110}).File());
  fixture.writeDay(QDate(2026, 12, 15),
                   HandMadeDay("○○○○×").Shot(1, {150, 120}).Comment({"good day"}).File());
  if (!fixture.Start()) return nullptr;
  if (place == "settings") {
    fixture.settings->show();
    return fixture.settings.get();
  }
  if (place == "backups") {
    auto* dialog = new BackupDialog(fixture.dataFolder(), fixture.desktop, fixture.form.get());
    dialog->show();
    return dialog;
  }
  fixture.form->PageControl->setCurrentIndex(place.toInt());
  return fixture.form.get();
}

// Each of the views that the shown exclusive buttons switch between (the 分析 page's three,
// the settings dialog's two); the window as it is where there are none.
template <typename Check>
void ForEachView(QWidget* window, Check check) {
  QList<QAbstractButton*> views;
  for (QAbstractButton* button : window->findChildren<QAbstractButton*>())
    if (button->isVisible() && button->isCheckable() && button->autoExclusive())
      views.append(button);
  if (views.isEmpty()) views.append(nullptr);
  for (QAbstractButton* view : views) {
    if (view != nullptr) view->click();
    QCoreApplication::processEvents();
    check();
  }
}

}  // namespace

void EnglishWindowTest::Places() {
  QTest::addColumn<QString>("place");
  QTest::newRow("results page") << "0";
  QTest::newRow("arrow marks page") << "1";
  QTest::newRow("comment page") << "2";
  QTest::newRow("analysis page") << QString::number(AnalysisTab);
  QTest::newRow("settings dialog") << "settings";
  QTest::newRow("backups dialog") << "backups";
}

void EnglishWindowTest::noJapaneseLeft() {
  QFETCH(QString, place);
  WindowFixture fixture;
  QWidget* window = Show(fixture, place);
  QVERIFY(window != nullptr);
  const QRegularExpression japanese(QStringLiteral("[\\x{3040}-\\x{30ff}\\x{4e00}-\\x{9fff}]"));
  ForEachView(window, [&] {
    QList<QWidget*> widgets = window->findChildren<QWidget*>();
    widgets.append(window);
    for (QWidget* widget : widgets) {
      if (!widget->isVisible()) continue;
      for (const QString& text : TextsOf(widget))
        QVERIFY2(!text.contains(japanese), qPrintable(text));
    }
  });
}

// A control placed at a fixed size shows its text whole when the room it needs is within
// its width; a label sized by its text stays within its parent and off the other controls.
void EnglishWindowTest::textsFitTheirControls() {
  QFETCH(QString, place);
  WindowFixture fixture;
  QWidget* window = Show(fixture, place);
  QVERIFY(window != nullptr);
  ForEachView(window, [&] {
    for (QWidget* widget : window->findChildren<QWidget*>()) {
      if (!widget->isVisible()) continue;
      const QString name = TextsOf(widget).join(u' ').simplified();
      if (qobject_cast<QAbstractButton*>(widget) != nullptr || qobject_cast<QTabBar*>(widget)) {
        const int needed = NeededWidth(widget);
        QVERIFY2(
            needed <= widget->width() + JapaneseOverrun,
            qPrintable(QStringLiteral("%1: %2 > %3").arg(name).arg(needed).arg(widget->width())));
        continue;
      }
      if (auto* table = qobject_cast<QTableWidget*>(widget)) {
        QVERIFY2(table->horizontalHeader()->length() <= table->viewport()->width(),
                 qPrintable(table->objectName()));
        continue;
      }
      if (auto* list = qobject_cast<QListWidget*>(widget)) {
        for (int row = 0; row < list->count(); ++row) {
          const QString text = list->item(row)->text();
          QVERIFY2(
              list->fontMetrics().tightBoundingRect(text).right() + 1 <= list->viewport()->width(),
              qPrintable(text));
        }
        continue;
      }
      auto* label = qobject_cast<QLabel*>(widget);
      if (label == nullptr || label->text().isEmpty() || label->wordWrap()) continue;
      const QRect placed = label->geometry();
      QVERIFY2(label->parentWidget()->rect().contains(placed), qPrintable(name));
      QVERIFY2(label->sizeHint().width() <= label->width(), qPrintable(name));
      for (QObject* child : label->parentWidget()->children()) {
        auto* other = qobject_cast<QWidget*>(child);
        const bool control = qobject_cast<QLabel*>(other) != nullptr ||
                             qobject_cast<QAbstractButton*>(other) != nullptr;
        if (other == label || !control || !other->isVisible()) continue;
        QVERIFY2(!placed.intersects(other->geometry()), qPrintable(name));
      }
    }
  });
}

// The day's print view speaks English: its title, its rows of rounds, its figures.
void EnglishWindowTest::dayPrintViewInEnglish() {
  WindowFixture fixture;
  QVERIFY(Show(fixture, "0") != nullptr);
  fixture.form->Panel->print->click();
  QCOMPARE(fixture.desktop.errors, QStringList());
  QCOMPARE(fixture.desktop.openedDocuments.size(), 1);
  QFile page(fixture.desktop.openedDocuments.first());
  QVERIFY(page.open(QIODevice::ReadOnly));
  const QByteArray bytes = page.readAll();
  QVERIFY2(bytes.contains("<title>Practice record "), bytes.constData());
  QVERIFY(bytes.contains("<tr><td>Rounds 1"));
  QVERIFY(bytes.contains("Arrows: 5"));
  QVERIFY(bytes.contains("Hit rate: 80%"));
}

QTEST_MAIN(EnglishWindowTest)
#include "test_english_window.moc"
