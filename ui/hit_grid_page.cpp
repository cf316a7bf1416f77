#include "ui/hit_grid_page.h"

#include <QCoreApplication>
#include <QFrame>
#include <QKeyEvent>
#include <QScrollBar>
#include <QSignalBlocker>
#include <algorithm>
#include <optional>

#include "drawing/canvas.h"
#include "drawing/result_pictures.h"
#include "practice/number_text.h"
#include "practice/open_day.h"

namespace {

constexpr int GridColumns = 8;
constexpr int GridRows = ArrowsPerRound;
constexpr int Pitch = 40;
constexpr int SquareSide = 32;
constexpr int LastPosition = RoundCount - GridColumns;  // rounds 1 to 8 in view
constexpr QSize SurfaceSize(401, 209);

// The rows' names, of the round's first arrow to its last; short, as the grid's margin is.
const char* const RowNames[] = {
    QT_TRANSLATE_NOOP("HitGridPage", "1本目"), QT_TRANSLATE_NOOP("HitGridPage", "2本目"),
    QT_TRANSLATE_NOOP("HitGridPage", "3本目"), QT_TRANSLATE_NOOP("HitGridPage", "4本目")};
static_assert(std::size(RowNames) == GridRows);

// The top-left corner of square (column, row); its outline is 32 pixels wide.
QPoint SquareCorner(int column, int row) { return {60 + Pitch * column, 40 + Pitch * row}; }

int RoundInColumn(int position, int column) { return RoundCount - position - column; }

int ArrowIndex(int position, int column, int row) {
  return ArrowsPerRound * (RoundInColumn(position, column) - 1) + GridRows - 1 - row;
}

// Where a click hits square (column, row): its inside and its right and bottom
// outline, not its left and top one.
QRect ClickZone(int column, int row) {
  return {SquareCorner(column, row) + QPoint(1, 1), QSize(SquareSide - 1, SquareSide - 1)};
}

// The square (column, row) whose zone holds the point.
std::optional<QPoint> SquareAt(QPoint point) {
  for (int column = 0; column < GridColumns; ++column)
    for (int row = 0; row < GridRows; ++row)
      if (ClickZone(column, row).contains(point)) return QPoint(column, row);
  return std::nullopt;
}

// A round's label, centred over its column. Two-digit rounds are set tighter, or the labels
// of neighbouring columns run into each other ("11立目10立目").
void WriteRoundLabel(Canvas& canvas, int column, int round) {
  const QString label =
      QCoreApplication::translate("HitGridPage", "%1立目").arg(MakeItAString(round));
  const auto spacing = round >= 10 ? Canvas::Spacing::Tight : Canvas::Spacing::Normal;
  canvas.CentredTextOut(SquareCorner(column, 0).x() + SquareSide / 2 - 1, 20, label, spacing);
}

// Not entered, hit, miss, fault, and round again; a stray value from a day file
// climbs towards the cycle or falls back to its start.
std::int32_t NextResult(std::int32_t result) { return result >= arFault ? arNone : result + 1; }

// Where typing goes on: the arrow after the last entered one, or the first arrow.
int ArrowAfterLastEntered(const std::array<std::int32_t, ArrowCount>& hit) {
  const auto last = std::find_if(hit.rbegin(), hit.rend(), IsEntered);
  return std::min(int(hit.rend() - last), ArrowCount - 1);
}

// Qt's horizontal scroll bar steps Left and Right the opposite way to its arrow
// buttons; here Left goes towards the left end like the left button.
class RoundsScrollBar : public QScrollBar {
 public:
  using QScrollBar::QScrollBar;

 protected:
  void keyPressEvent(QKeyEvent* event) override {
    if (event->key() == Qt::Key_Left)
      triggerAction(SliderSingleStepSub);
    else if (event->key() == Qt::Key_Right)
      triggerAction(SliderSingleStepAdd);
    else
      QScrollBar::keyPressEvent(event);
  }
};

QImage DrawEmptySquare() {
  QImage square(SquareSide, SquareSide, QImage::Format_RGB32);
  Canvas(square).Rectangle(0, 0, SquareSide, SquareSide);
  return square;
}

}  // namespace

HitGridPage::HitGridPage(OpenDay& day, QWidget* parent)
    : QWidget(parent),
      Bevel4(new QFrame(this)),
      HitImage(new HitGridView(this)),
      ScrollBar(new RoundsScrollBar(Qt::Horizontal, this)),
      day_(day),
      emptySquare_(DrawEmptySquare()) {
  Bevel4->setFrameStyle(QFrame::Box | QFrame::Sunken);
  Bevel4->setGeometry(6, 6, 405, 211);
  HitImage->setGeometry(QRect(QPoint(8, 8), SurfaceSize));
  HitImage->setCursor(Qt::PointingHandCursor);
  HitImage->picture() = QImage(SurfaceSize, QImage::Format_RGB32);
  HitImage->picture().fill(Qt::white);
  ScrollBar->setFocusPolicy(Qt::StrongFocus);  // a stand-alone scroll bar, reached with Tab
  ScrollBar->setGeometry(7, 219, 404, 16);
  ScrollBar->setRange(0, LastPosition);
  ScrollBar->setPageStep(1);
  ScrollBar->setValue(LastPosition);
  connect(ScrollBar, &QScrollBar::valueChanged, this, &HitGridPage::ScrollBarChange);
  connect(HitImage, &PictureView::clicked, this, &HitGridPage::HitImageClick);
  connect(HitImage, &HitGridView::keyPressed, this, &HitGridPage::HitImageKeyPress);
  setTabOrder(ScrollBar, HitImage);  // the scroll bar stays first on the page
}

void HitGridPage::RedrawHitImage() {
  const int position = ScrollBar->value();
  const auto picture = [this](std::int32_t result) -> const QImage& {
    return result == arHit ? Image1() : result == arMiss ? Image2() : Image3();
  };
  {
    // Black pen, white brush, black text on white.
    Canvas canvas(HitImage->picture());
    canvas.FillRect(0, 0, SurfaceSize.width(), SurfaceSize.height());
    // Copying a drawn square is many times faster than drawing it again.
    for (int column = 0; column < GridColumns; ++column)
      for (int row = 0; row < GridRows; ++row) {
        const QPoint corner = SquareCorner(column, row);
        canvas.Draw(corner.x(), corner.y(), emptySquare_);
      }
    for (int row = 0; row < GridRows; ++row)
      canvas.TextOut(20, 50 + Pitch * row,
                     QCoreApplication::translate("HitGridPage", RowNames[GridRows - 1 - row]));
    for (int column = 0; column < GridColumns; ++column)
      WriteRoundLabel(canvas, column, RoundInColumn(position, column));
    canvas.SetPenColor(Qt::red);
    const QPoint framed =
        SquareCorner(GridColumns - 1 - gridCursorCol_, GridRows - 1 - gridCursorRow_);
    canvas.Rectangle(framed.x(), framed.y(), framed.x() + SquareSide, framed.y() + SquareSide);
    for (int column = 0; column < GridColumns; ++column)
      for (int row = 0; row < GridRows; ++row) {
        const std::int32_t result = day_.record().Hit[ArrowIndex(position, column, row)];
        if (!IsEntered(result)) continue;
        const QPoint interior = SquareCorner(column, row) + QPoint(1, 1);
        canvas.Draw(interior.x(), interior.y(), picture(result));
      }
  }
  HitImage->update();
  emit redrawn();
}

const QImage& HitGridPage::Image1() const { return HitPicture(); }
const QImage& HitGridPage::Image2() const { return MissPicture(); }
const QImage& HitGridPage::Image3() const { return FaultPicture(); }

void HitGridPage::ScrollBarChange() { RedrawHitImage(); }

void HitGridPage::ShowOpenedDay() {
  {
    const QSignalBlocker blocker(ScrollBar);  // the day cycle redraws
    ScrollBar->setValue(LastPosition);
  }
  PlaceGridCursor(ArrowAfterLastEntered(day_.record().Hit));
}

void HitGridPage::HitImageClick(QPoint position) {
  const std::optional<QPoint> square = SquareAt(position);
  if (!square) {
    day_.MarkModified();  // a click on the grid counts, wherever it lands
    return RedrawHitImage();
  }
  const int arrow = ArrowIndex(ScrollBar->value(), square->x(), square->y());
  EnterResult(arrow, NextResult(day_.record().Hit[arrow]), arrow);
}

void HitGridPage::HitImageKeyPress(GridKey key) {
  const int arrow = ArrowUnderGridCursor();
  const int round = arrow / ArrowsPerRound;
  const int row = arrow % ArrowsPerRound;
  const int next = std::min(arrow + 1, ArrowCount - 1);
  switch (key) {
    case GridKey::Left:
      if (round < RoundCount - 1) PutGridCursorOn(arrow + ArrowsPerRound);
      break;
    case GridKey::Right:
      if (round > 0) PutGridCursorOn(arrow - ArrowsPerRound);
      break;
    case GridKey::Up:
      if (row < ArrowsPerRound - 1) PutGridCursorOn(arrow + 1);
      break;
    case GridKey::Down:
      if (row > 0) PutGridCursorOn(arrow - 1);
      break;
    case GridKey::First:
      PutGridCursorOn(0);
      break;
    case GridKey::AfterLast:
      PutGridCursorOn(ArrowAfterLastEntered(day_.record().Hit));
      break;
    case GridKey::Hit:
      EnterResult(arrow, arHit, next);
      break;
    case GridKey::Miss:
      EnterResult(arrow, arMiss, next);
      break;
    case GridKey::Fault:
      EnterResult(arrow, arFault, next);
      break;
    case GridKey::NotEntered:
      EnterResult(arrow, arNone, next);
      break;
    case GridKey::Clear:
      EnterResult(arrow, arNone, arrow);
      break;
    case GridKey::Back:
      if (arrow > 0) EnterResult(arrow - 1, arNone, arrow - 1);
      break;
    case GridKey::Cycle:
      EnterResult(arrow, NextResult(day_.record().Hit[arrow]), arrow);
      break;
  }
}

int HitGridPage::ArrowUnderGridCursor() const {
  return ArrowsPerRound * (LastPosition - ScrollBar->value() + gridCursorCol_) + gridCursorRow_;
}

void HitGridPage::PutGridCursorOn(int arrow) {
  PlaceGridCursor(arrow);
  RedrawHitImage();
}

void HitGridPage::PlaceGridCursor(int arrow) {
  // Rounds count from 0 here; the rightmost column shows round LastPosition - position.
  const int round = arrow / ArrowsPerRound;
  const int rightmost =
      std::clamp(LastPosition - ScrollBar->value(), round - (GridColumns - 1), round);
  gridCursorCol_ = round - rightmost;
  gridCursorRow_ = arrow % ArrowsPerRound;
  const QSignalBlocker blocker(ScrollBar);  // the caller redraws once
  ScrollBar->setValue(LastPosition - rightmost);
}

void HitGridPage::EnterResult(int arrow, std::int32_t result, int frameArrow) {
  const std::int32_t before = day_.record().Hit[arrow];
  if (result == before) return PutGridCursorOn(frameArrow);
  day_.SetResult(arrow, result);
  PutGridCursorOn(frameArrow);
  emit resultEntered(arrow, before, frameArrow);
}
