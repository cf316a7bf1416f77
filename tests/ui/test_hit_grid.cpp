/*
 * Checks the page that records arrow results as a grid of squares, through real mouse clicks, keys
 * and scroll bar moves. The tests read the outcome in the open day's record, in the labels beside
 * the grid and in the pixels of the drawn picture. The helpers turn a column and row into pixel
 * places, and one relation ties these to the record: the leftmost column shows round 50 -
 * position, each column to the right one round less, and the bottom row is a round's first arrow.
 * A day file that a test needs is written before the window starts, since the expected squares are
 * those of the day as loaded.
 */
#include <QLabel>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>

#include "common/drawing/colours.h"
#include "common/ui/page_alone.h"
#include "common/ui/window_fixture.h"
#include "drawing/canvas.h"
#include "ui/picture_view.h"

// Qt Test runs each private slot as a test, once per row where a slot of the same name ending in
// _data supplies rows. Every test builds its own window or page, so none depends on what another
// one left behind.
class HitGridTest : public QObject {
  Q_OBJECT
 private slots:
  // Runs once before the first test, so the environment is ready before any window is built.
  void initTestCase() { PrepareGuiTestEnvironment(); }
  void clickZones_data();
  void clickZones();
  void resultCycle_data();
  void resultCycle();
  void doubleClickStepsOnce();
  void squaresAndFrame();
  void picturesInSquares();
  void frameStaysOnItsSquareWhenScrolling();
  void labelsAtLastRounds();
  void roundLabelsStandApart_data();
  void roundLabelsStandApart();
  void resultPictures_data();
  void resultPictures();
  void statisticsLabelsFollowClicks();
  void scrollingRedrawsOnlyOnChange();
  void scrollBarKeys_data();
  void scrollBarKeys();
  void resultsSurviveSwitchAndRestart();
};

namespace {

// The square of column c (from the left) and row r (from the top): its outline's
// top-left corner.
QPoint Corner(int column, int row) { return {60 + 40 * column, 40 + 40 * row}; }
// Near the middle of the square, well within the area that takes clicks, which starts one pixel
// inside the left and top outline.
QPoint Inside(int column, int row) { return Corner(column, row) + QPoint(15, 15); }

// The point is in the coordinates of the picture, the same ones Corner() gives. Which arrow it
// reaches depends on the scroll position at that moment.
void Click(WindowFixture& fixture, QPoint point) {
  QTest::mouseClick(fixture.form->TabSheet1->HitImage, Qt::LeftButton, {}, point);
}

const QImage& Surface(WindowFixture& fixture) {
  return fixture.form->TabSheet1->HitImage->picture();
}

// Leaves the outline out, so a comparison with a 30 × 30 result picture or with Blank() holds
// whether the square is framed or not. Taking the page itself lets a test without a window use it
// too.
QImage Interior(const HitGridPage& page, int column, int row) {
  const QPoint corner = Corner(column, row);
  return page.HitImage->picture().copy(corner.x() + 1, corner.y() + 1, 30, 30);
}

QImage Interior(WindowFixture& fixture, int column, int row) {
  return Interior(*fixture.form->TabSheet1, column, row);
}

// Compares all four sides, 32 pixels each, with the top left pixel. White as the answer for a
// broken outline works because callers expect only Red or Black, so a gap or a half-drawn frame
// fails their comparison.
QRgb OutlineColour(WindowFixture& fixture, int column, int row) {
  const QPoint corner = Corner(column, row);
  const QRgb colour = Surface(fixture).pixel(corner);
  for (int i = 0; i < 32; ++i) {
    const QImage& s = Surface(fixture);
    if (s.pixel(corner + QPoint(i, 0)) != colour || s.pixel(corner + QPoint(i, 31)) != colour ||
        s.pixel(corner + QPoint(0, i)) != colour || s.pixel(corner + QPoint(31, i)) != colour)
      return White;  // not a whole outline
  }
  return colour;
}

// Has the pixel format of the page's picture, so expected and drawn images can be compared
// directly.
QImage Blank(int width, int height) {
  QImage image(width, height, QImage::Format_RGB32);
  image.fill(White);
  return image;
}

// The label of a round over the leftmost column, in the 40 pixels from x = 57: centred over
// the square, two-digit rounds set tighter.
QImage LeftmostRoundLabel(int round) {
  // The strip starts at x = 57 of the surface and the text is centred on x = 75, hence 18 within
  // the strip. As columns are 40 pixels apart, the same strip serves column c when compared with a
  // copy taken at 57 + 40 * c.
  QImage label = Blank(40, 20);
  Canvas canvas(label);
  canvas.CentredTextOut(75 - 57, 0, QString::number(round) + QStringLiteral("立目"),
                        round >= 10 ? Canvas::Spacing::Tight : Canvas::Spacing::Normal);
  return label;
}

// The columns of the labels' row (y 20 to 35) that hold a dark pixel.
QList<bool> InkedColumns(const QImage& surface) {
  // The rows stop at 35, above the squares' top outline at y = 40, so only label text counts. Pale
  // edge pixels of the letters, with a grey of 128 or more, are not ink.
  QList<bool> inked(surface.width(), false);
  for (int x = 0; x < surface.width(); ++x)
    for (int y = 20; y < 36; ++y)
      if (qGray(surface.pixel(x, y)) < 128) inked[x] = true;
  return inked;
}

// The order is total, hits, misses, rate; the expected lists in the tests follow it.
QStringList StatisticsTexts(const TForm1& form) {
  return {form.Panel->AllLabel->text(), form.Panel->HitLabel->text(),
          form.Panel->NotHittingLabel->text(), form.Panel->PercentLabel->text()};
}

}  // namespace

// The expected index is (round - 1) * 4 + (3 - row), with round = 50 - position - column. At
// position 42, column 5 and row 2 give round 3 and its second arrow: 2 * 4 + 1 = 9. The rows with
// bare points probe the edges of the square at column 7, row 3, whose corner is (340, 160): the
// left and top outline take no click, the right and bottom outline do, so x runs from 341 to 371
// and y from 161 to 191.
void HitGridTest::clickZones_data() {
  QTest::addColumn<int>("position");
  QTest::addColumn<QPoint>("point");
  QTest::addColumn<int>("arrow");  // -1: none

  QTest::newRow("bottom right at 42") << 42 << Inside(7, 3) << 0;
  QTest::newRow("top left at 42") << 42 << Inside(0, 0) << 31;
  QTest::newRow("top left at 0") << 0 << Inside(0, 0) << 199;
  QTest::newRow("bottom right at 0") << 0 << Inside(7, 3) << 168;
  QTest::newRow("second arrow of round 3 at 42") << 42 << Inside(5, 2) << 9;
  QTest::newRow("left outline") << 42 << QPoint(340, 175) << -1;
  QTest::newRow("top outline") << 42 << QPoint(355, 160) << -1;
  QTest::newRow("first inner column") << 42 << QPoint(341, 175) << 0;
  QTest::newRow("first inner row") << 42 << QPoint(355, 161) << 0;
  QTest::newRow("right outline") << 42 << QPoint(371, 175) << 0;
  QTest::newRow("bottom outline") << 42 << QPoint(355, 191) << 0;
  QTest::newRow("bottom right outline pixel") << 42 << QPoint(371, 191) << 0;
  QTest::newRow("right of the outline") << 42 << QPoint(372, 175) << -1;
  QTest::newRow("below the outline") << 42 << QPoint(355, 192) << -1;
  QTest::newRow("gap between columns") << 42 << QPoint(95, 55) << -1;
  QTest::newRow("gap between rows") << 42 << QPoint(75, 75) << -1;
  QTest::newRow("row label") << 42 << QPoint(30, 56) << -1;
  QTest::newRow("round label") << 42 << QPoint(70, 25) << -1;
}

void HitGridTest::clickZones() {
  QFETCH(int, position);
  QFETCH(QPoint, point);
  QFETCH(int, arrow);

  WindowFixture fixture;
  QVERIFY(fixture.Start());
  fixture.form->TabSheet1->ScrollBar->setValue(position);
  Click(fixture, point);

  // Expected of every row, also of those whose click reaches no square.
  QVERIFY(fixture.form->openDay().record().DayModified);
  // The whole array is compared, so a result that lands on a second or a wrong arrow fails as well
  // as a missing one.
  std::array<std::int32_t, ArrowCount> expected{};
  if (arrow >= 0) expected[arrow] = arHit;
  QCOMPARE(fixture.form->openDay().record().Hit, expected);
}

// Each list holds the value after each click in turn. From 3 upwards a click gives 0, below that
// it adds one: 7 goes to 0 and -2 climbs through -1. The largest 32-bit value must also go to 0,
// where adding one first would overflow.
void HitGridTest::resultCycle_data() {
  QTest::addColumn<QByteArray>("stored");
  QTest::addColumn<QList<int>>("afterClicks");

  QTest::newRow("regular cycle") << QByteArray("0") << QList<int>{1, 2, 3, 0};
  QTest::newRow("hit") << QByteArray("1") << QList<int>{2, 3, 0, 1};
  QTest::newRow("above the cycle") << QByteArray("7") << QList<int>{0, 1};
  QTest::newRow("largest value") << QByteArray("2147483647") << QList<int>{0};
  QTest::newRow("below the cycle") << QByteArray("-2") << QList<int>{-1, 0, 1};
}

void HitGridTest::resultCycle() {
  QFETCH(QByteArray, stored);
  QFETCH(QList<int>, afterClicks);

  WindowFixture fixture;
  fixture.writeDay(fixture.today, "[Hit]\r\n0=" + stored + "\r\n");
  QVERIFY(fixture.Start());
  // The window starts at position 42, where the bottom right square is arrow 0, the one the file
  // sets.
  for (const int expected : afterClicks) {
    Click(fixture, Inside(7, 3));
    QCOMPARE(fixture.form->openDay().record().Hit[0], expected);
  }
}

void HitGridTest::doubleClickStepsOnce() {
  WindowFixture fixture;
  QVERIFY(fixture.Start());
  // What a widget receives for a double click: press, release, double click, release.
  Click(fixture, Inside(7, 3));
  QTest::mouseDClick(fixture.form->TabSheet1->HitImage, Qt::LeftButton, {}, Inside(7, 3));
  QTest::mouseRelease(fixture.form->TabSheet1->HitImage, Qt::LeftButton, {}, Inside(7, 3));
  // A second step on the double click event would leave 2 here instead of a hit.
  QCOMPARE(fixture.form->openDay().record().Hit[0], int(arHit));
}

void HitGridTest::squaresAndFrame() {
  WindowFixture fixture;
  QVERIFY(fixture.Start());
  const QImage& surface = Surface(fixture);
  QCOMPARE(surface.size(), QSize(401, 209));
  QCOMPARE(surface.format(), QImage::Format_RGB32);

  // Across the top row below its label and down the left column: black exactly on the
  // outlines.
  for (int x = 56; x < 401; ++x) {
    // A square covers 32 of every 40 pixels, so its outline lies at offsets 0 and 31: x = 60 and
    // 91, then 100 and 131. The line y = 68 crosses the top row and x = 76 the left column, so
    // neither meets the red frame, which starts at the bottom right.
    const bool outline = x >= 60 && x < 380 && ((x - 60) % 40 == 0 || (x - 60) % 40 == 31);
    QCOMPARE(surface.pixel(x, 68), outline ? Black : White);
  }
  for (int y = 36; y < 209; ++y) {
    const bool outline = y >= 40 && y < 200 && ((y - 40) % 40 == 0 || (y - 40) % 40 == 31);
    QCOMPARE(surface.pixel(76, y), outline ? Black : White);
  }
  for (int column = 0; column < 8; ++column)
    for (int row = 0; row < 4; ++row) {
      // With no results entered, the frame starts on the first arrow of round 1.
      const bool framed = column == 7 && row == 3;
      QCOMPARE(OutlineColour(fixture, column, row), framed ? Red : Black);
      QCOMPARE(Interior(fixture, column, row), Blank(30, 30));
    }
  // The surface's edges stay white.
  for (int x = 0; x < 401; ++x) QCOMPARE(surface.pixel(x, 0), White);
  for (int y = 0; y < 209; ++y) QCOMPARE(surface.pixel(0, y), White);

  Click(fixture, Inside(2, 1));
  // The cursor counts from the right and from the bottom, against the drawing's columns and rows:
  // column 2 is 7 - 2 = 5 and row 1 is 3 - 1 = 2. The frame must also leave its old square black
  // again.
  QCOMPARE(fixture.form->TabSheet1->GridCursorCol(), 5);
  QCOMPARE(fixture.form->TabSheet1->GridCursorRow(), 2);
  QCOMPARE(OutlineColour(fixture, 2, 1), Red);
  QCOMPARE(OutlineColour(fixture, 7, 3), Black);
}

void HitGridTest::picturesInSquares() {
  WindowFixture fixture;
  // The arrows of round 1 from the first: hit, miss, fault, a stray 7.
  fixture.writeDay(fixture.today, "[Hit]\r\n0=1\r\n1=2\r\n2=3\r\n3=7\r\n");
  QVERIFY(fixture.Start());
  // Arrows of a round go upwards, so the first is at row 3. The stray 7 has no picture and leaves
  // its square blank.
  QCOMPARE(Interior(fixture, 7, 3), fixture.form->TabSheet1->Image1());
  QCOMPARE(Interior(fixture, 7, 2), fixture.form->TabSheet1->Image2());
  QCOMPARE(Interior(fixture, 7, 1), fixture.form->TabSheet1->Image3());
  QCOMPARE(Interior(fixture, 7, 0), Blank(30, 30));
  QCOMPARE(Interior(fixture, 6, 3), Blank(30, 30));
  // The picture goes over the frame's white fill, not under it.
  fixture.form->TabSheet1->PutGridCursorOn(0);
  QCOMPARE(OutlineColour(fixture, 7, 3), Red);
  QCOMPARE(Interior(fixture, 7, 3), fixture.form->TabSheet1->Image1());
}

void HitGridTest::frameStaysOnItsSquareWhenScrolling() {
  WindowFixture fixture;
  QVERIFY(fixture.Start());
  // At the starting position 42, column 3 is round 50 - 42 - 3 = 5.
  Click(fixture, Inside(3, 0));  // arrow 4 of round 5: index 19
  QCOMPARE(fixture.form->openDay().record().Hit[19], int(arHit));
  fixture.form->TabSheet1->ScrollBar->setValue(20);
  // The frame belongs to a place on the screen, not to an arrow: it stays at column 3 while round
  // 5 scrolls away, and is not carried along when that round returns in column 7.
  QCOMPARE(OutlineColour(fixture, 3, 0), Red);
  QCOMPARE(Interior(fixture, 3, 0), Blank(30, 30));
  // Round 5 is now out of view.
  for (int column = 0; column < 8; ++column)
    for (int row = 0; row < 4; ++row) QCOMPARE(Interior(fixture, column, row), Blank(30, 30));
  fixture.form->TabSheet1->ScrollBar->setValue(38);  // round 5 in column 7
  QCOMPARE(Interior(fixture, 7, 0), fixture.form->TabSheet1->Image1());
  QCOMPARE(OutlineColour(fixture, 7, 0), Black);
  QCOMPARE(OutlineColour(fixture, 3, 0), Red);
}

void HitGridTest::labelsAtLastRounds() {
  WindowFixture fixture;
  QVERIFY(fixture.Start());
  fixture.form->TabSheet1->ScrollBar->setValue(0);

  QImage expected = Blank(401, 209);
  {
    Canvas canvas(expected);
    for (int row = 0; row < 4; ++row)
      canvas.TextOut(20, 50 + 40 * row, QString::number(4 - row) + QStringLiteral("本目"));
  }
  // The area to the left of the squares is compared whole, so stray marks beside the row labels
  // would fail too. The top row is the fourth arrow.
  QCOMPARE(Surface(fixture).copy(0, 40, 60, 169), expected.copy(0, 40, 60, 169));
  for (int column = 0; column < 8; ++column) {
    const QImage label = Surface(fixture).copy(57 + 40 * column, 20, 40, 20);
    QCOMPARE(label, LeftmostRoundLabel(50 - column));
  }
}

// The positions cover one-digit labels, the change from one digit to two within a view, and
// two-digit labels alone, since the two kinds are spaced differently.
void HitGridTest::roundLabelsStandApart_data() {
  QTest::addColumn<int>("position");
  QTest::newRow("rounds 1 to 8") << 42;
  QTest::newRow("rounds 9 to 16") << 34;
  QTest::newRow("rounds 10 to 17") << 33;
  QTest::newRow("rounds 43 to 50") << 0;
}

// Each label stands over its square, with white between it and the next ("11立目10立目" ran
// together).
void HitGridTest::roundLabelsStandApart() {
  QFETCH(int, position);
  WindowFixture fixture;
  QVERIFY(fixture.Start());
  fixture.form->TabSheet1->ScrollBar->setValue(position);
  const QList<bool> inked = InkedColumns(Surface(fixture));
  QList<qsizetype> first, last;  // of each column's label's ink
  for (int column = 0; column < 8; ++column) {
    // The label's ink lies over its square, reaching at most two pixels past its sides.
    const int square = 60 + 40 * column;
    // The search window keeps clear of the neighbours' permitted ink. For column 1, with its
    // square at 100, it runs from 94 to 136, while the label before may reach 93 and the one after
    // may start at 138. A missing label gives -1 or finds the ink of another one, and fails the
    // limits below.
    first.append(inked.indexOf(true, square - 6));
    last.append(inked.lastIndexOf(true, square + 36));
    // The least width of 20 catches a label that is cut off or missing. The limits at the sides
    // alone would still allow a gap of only four columns, so the gap is checked separately.
    QVERIFY2(first[column] >= square - 2 && last[column] <= square + 31 + 2 &&
                 last[column] - first[column] >= 20,
             qPrintable(QStringLiteral("column %1: %2 to %3")
                            .arg(column)
                            .arg(first[column])
                            .arg(last[column])));
  }
  // At least five white columns between two labels.
  for (int column = 0; column < 7; ++column)
    QVERIFY2(first[column + 1] - last[column] - 1 >= 5,
             qPrintable(QStringLiteral("columns %1 and %2").arg(column).arg(column + 1)));
  // Rounds 1 to 9 keep their place: the number's left edge at 59 + 40 × column.
  if (position == 42)
    for (int column = 0; column < 8; ++column)
      QCOMPARE(Surface(fixture).copy(59 + 40 * column, 20, 32, 16),
               LeftmostRoundLabel(8 - column).copy(2, 0, 32, 16));
}

void HitGridTest::resultPictures_data() {
  QTest::addColumn<int>("result");
  // Both corner points belong to the rectangle: (2, 2) to (27, 26) is 26 wide and 25 high.
  QTest::addColumn<QRect>("extent");  // of the pixels darker than mid-grey
  QTest::addColumn<QPoint>("white");  // a pixel inside the drawing left white

  QTest::newRow("ring") << 1 << QRect(QPoint(2, 2), QPoint(27, 26)) << QPoint(15, 15);
  QTest::newRow("cross") << 2 << QRect(QPoint(2, 1), QPoint(27, 27)) << QPoint(15, 4);
  QTest::newRow("fault") << 3 << QRect(QPoint(3, 2), QPoint(27, 26)) << QPoint(3, 26);
}

void HitGridTest::resultPictures() {
  QFETCH(int, result);
  QFETCH(QRect, extent);
  QFETCH(QPoint, white);

  WindowFixture fixture;
  QVERIFY(fixture.Start());
  const QImage pictures[] = {fixture.form->TabSheet1->Image1(), fixture.form->TabSheet1->Image2(),
                             fixture.form->TabSheet1->Image3()};
  const QImage& picture = pictures[result - 1];
  QCOMPARE(picture.size(), QSize(30, 30));
  // Starts as a null rectangle, so uniting it with the first dark pixel gives just that pixel. For
  // a picture without dark pixels it stays null and the size check fails, though the extent check
  // alone would pass.
  QRect dark;
  bool hasBlack = false;
  for (int y = 0; y < 30; ++y)
    for (int x = 0; x < 30; ++x) {
      const QRgb pixel = picture.pixel(x, y);
      QVERIFY(qRed(pixel) == qGreen(pixel) && qGreen(pixel) == qBlue(pixel));  // grey only
      if (qRed(pixel) < 128) dark |= QRect(x, y, 1, 1);
      hasBlack |= pixel == Black;
    }
  // The drawing fills its described extent, give or take a partly covered edge pixel.
  QCOMPARE(extent.united(dark), extent);
  QVERIFY(dark.width() >= extent.width() - 1 && dark.height() >= extent.height() - 1);
  QVERIFY(hasBlack);
  QCOMPARE(picture.pixel(white), White);
  QCOMPARE(picture.pixel(0, 0), White);
}

void HitGridTest::statisticsLabelsFollowClicks() {
  WindowFixture fixture;
  QVERIFY(fixture.Start());
  TForm1& form = *fixture.form;
  QCOMPARE(StatisticsTexts(form),
           (QStringList{"総本数：0本", "的中数：0本", "外れ数：0本", "的中率：0％"}));
  // Clicks step a result from none to hit, miss and fault, so one click makes a hit and three make
  // a fault.
  Click(fixture, Inside(7, 3));                              // hit
  Click(fixture, Inside(7, 2));                              // hit
  for (int i = 0; i < 3; ++i) Click(fixture, Inside(7, 1));  // fault
  // The fault counts among the misses, and 2 of 3 is shown as 66, the fraction cut off and not
  // rounded.
  QCOMPARE(StatisticsTexts(form),
           (QStringList{"総本数：3本", "的中数：2本", "外れ数：1本", "的中率：66％"}));
  for (QLabel* label : {form.Panel->AllLabel, form.Panel->HitLabel, form.Panel->NotHittingLabel,
                        form.Panel->PercentLabel}) {
    // The left edge is fixed and the size follows the text, so a longer number must not be
    // clipped.
    QCOMPARE(label->x(), 48);
    QCOMPARE(label->size(), label->sizeHint());
  }
}

// The page alone: a result set by the day, not yet shown, shows at a redraw only.
void HitGridTest::scrollingRedrawsOnlyOnChange() {
  PageAlone<HitGridPage> alone;
  HitGridPage& page = alone.page;
  const QSignalSpy redrawn(&page, &HitGridPage::redrawn);
  // Setting the result in the day directly leaves the picture out of date on purpose; the square
  // stays blank until something redraws the grid.
  alone.day.SetResult(4, arHit);  // round 2, seen only when the grid is redrawn
  // The bar already stands at 42, so this changes nothing and must not redraw.
  page.ScrollBar->setValue(42);
  QCOMPARE(redrawn.count(), 0);
  QCOMPARE(Interior(page, 6, 3), Blank(30, 30));
  // At 41 the rightmost column is round 50 - 41 - 7 = 2, whose first arrow is index 4.
  page.ScrollBar->setValue(41);
  QCOMPARE(redrawn.count(), 1);  // the statistics follow each redraw
  QCOMPARE(Interior(page, 7, 3), page.Image1());
}

// The bar runs from 0 to 42: 50 rounds less the 8 in view. A page step is one round like a single
// step, and a key at the end leaves the value there.
void HitGridTest::scrollBarKeys_data() {
  QTest::addColumn<int>("start");
  QTest::addColumn<int>("key");
  QTest::addColumn<int>("expected");

  QTest::newRow("left") << 20 << int(Qt::Key_Left) << 19;
  QTest::newRow("up") << 20 << int(Qt::Key_Up) << 19;
  QTest::newRow("right") << 20 << int(Qt::Key_Right) << 21;
  QTest::newRow("down") << 20 << int(Qt::Key_Down) << 21;
  QTest::newRow("page up") << 20 << int(Qt::Key_PageUp) << 19;
  QTest::newRow("page down") << 20 << int(Qt::Key_PageDown) << 21;
  QTest::newRow("home") << 20 << int(Qt::Key_Home) << 0;
  QTest::newRow("end") << 20 << int(Qt::Key_End) << 42;
  QTest::newRow("right at the end") << 42 << int(Qt::Key_Right) << 42;
}

void HitGridTest::scrollBarKeys() {
  QFETCH(int, start);
  QFETCH(int, key);
  QFETCH(int, expected);

  WindowFixture fixture;
  QVERIFY(fixture.Start());
  QScrollBar* scrollBar = fixture.form->TabSheet1->ScrollBar;
  scrollBar->setValue(start);
  scrollBar->setFocus();
  QTest::keyClick(scrollBar, Qt::Key(key));
  QCOMPARE(scrollBar->value(), expected);
  // The leftmost column follows: it shows round 50 - position.
  QCOMPARE(Surface(fixture).copy(57, 20, 40, 20), LeftmostRoundLabel(50 - expected));
}

void HitGridTest::resultsSurviveSwitchAndRestart() {
  const QDate other = QDate(2026, 12, 3);
  WindowFixture fixture;
  QVERIFY(fixture.Start());
  fixture.form->TabSheet1->ScrollBar->setValue(0);
  Click(fixture, Inside(0, 0));  // arrow 200
  fixture.form->TabSheet1->ScrollBar->setValue(42);
  Click(fixture, Inside(7, 3));
  Click(fixture, Inside(7, 3));  // arrow 1: miss
  // Leaving the day writes its file, with no separate save. The new day must show nothing of the
  // old one in the grid or in the labels.
  fixture.ClickDate(other);
  QVERIFY(fixture.dayExists(fixture.today));
  QCOMPARE(Interior(fixture, 7, 3), Blank(30, 30));
  QCOMPARE(fixture.form->Panel->AllLabel->text(), QStringLiteral("総本数：0本"));

  fixture.ClickDate(fixture.today);
  // These values come back from the file, one from each end of the record.
  QCOMPARE(fixture.form->openDay().record().Hit[0], int(arMiss));
  QCOMPARE(fixture.form->openDay().record().Hit[199], int(arHit));
  // The frame on arrow 200, after the last entered one, with its round in view.
  QCOMPARE(fixture.form->TabSheet1->ScrollBar->value(), 0);
  QCOMPARE(Interior(fixture, 0, 0), fixture.form->TabSheet1->Image1());
  fixture.form->TabSheet1->ScrollBar->setValue(42);
  QCOMPARE(Interior(fixture, 7, 3), fixture.form->TabSheet1->Image2());
  QCOMPARE(fixture.form->Panel->PercentLabel->text(), QStringLiteral("的中率：50％"));

  Click(fixture, Inside(7, 3));  // arrow 1: fault
  // Closing must write the last click, as no change of date follows it. The second start then
  // reads the same folder, and loading alone must not mark the day as modified.
  QVERIFY(fixture.Close());
  QVERIFY(fixture.Start());
  QCOMPARE(fixture.form->openDay().record().Hit[0], int(arFault));
  QCOMPARE(fixture.form->openDay().record().Hit[199], int(arHit));
  fixture.form->TabSheet1->ScrollBar->setValue(42);
  QCOMPARE(Interior(fixture, 7, 3), fixture.form->TabSheet1->Image3());
  QVERIFY(!fixture.form->openDay().record().DayModified);
}

// Supplies main() and runs the class's slots. The moc file is included after it because a class
// with Q_OBJECT defined in a .cpp file needs its generated code in the same unit.
QTEST_MAIN(HitGridTest)
#include "test_hit_grid.moc"
