/*
 * Turns key events on the grid's picture into GridKey actions through a table and emits them as
 * keyPressed, leaving their effect on the results to the receiver. The view holds no state of the
 * grid, only a focus frame that it attaches to itself on focus-in and detaches on focus-out.
 */
#include "ui/hit_grid_view.h"

#include <QFocusFrame>
#include <QKeyEvent>
#include <algorithm>
#include <optional>

namespace {

struct KeyOnGrid {
  int key;
  GridKey action;
};

// Several keys may share an action, but each key stands here once, as the lookup takes the first
// match.
constexpr KeyOnGrid GridKeys[] = {
    {Qt::Key_Left, GridKey::Left},      {Qt::Key_Right, GridKey::Right},
    {Qt::Key_Up, GridKey::Up},          {Qt::Key_Down, GridKey::Down},
    {Qt::Key_Home, GridKey::First},     {Qt::Key_End, GridKey::AfterLast},
    {Qt::Key_1, GridKey::Hit},          {Qt::Key_O, GridKey::Hit},
    {Qt::Key_2, GridKey::Miss},         {Qt::Key_X, GridKey::Miss},
    {Qt::Key_3, GridKey::Fault},        {Qt::Key_S, GridKey::Fault},
    {Qt::Key_0, GridKey::NotEntered},   {Qt::Key_Delete, GridKey::Clear},
    {Qt::Key_Backspace, GridKey::Back}, {Qt::Key_Space, GridKey::Cycle},
};

}  // namespace

std::optional<GridKey> GridKeyOf(const QKeyEvent& event) {
  // Keypad 1 arrives as Key_1 with KeypadModifier, which the mask drops, so it enters a hit;
  // Ctrl+1 leaves a bit over and yields nullopt.
  if (event.modifiers() & ~(Qt::ShiftModifier | Qt::KeypadModifier)) return std::nullopt;
  const auto* found = std::find_if(std::begin(GridKeys), std::end(GridKeys),
                                   [&](const KeyOnGrid& k) { return k.key == event.key(); });
  if (found == std::end(GridKeys)) return std::nullopt;
  return found->action;
}

HitGridView::HitGridView(QWidget* parent)
    : PictureView(parent), focusFrame_(new QFocusFrame(parent)) {
  setFocusPolicy(Qt::StrongFocus);
  // The frame takes the colour that marks the focus on the other controls.
  QPalette palette = focusFrame_->palette();
  palette.setColor(QPalette::WindowText, palette.color(QPalette::Highlight));
  focusFrame_->setPalette(palette);
}

void HitGridView::keyPressEvent(QKeyEvent* event) {
  const std::optional<GridKey> key = GridKeyOf(*event);
  if (!key) return PictureView::keyPressEvent(event);
  emit keyPressed(*key);
}

void HitGridView::focusInEvent(QFocusEvent* event) {
  focusFrame_->setWidget(this);
  PictureView::focusInEvent(event);
}

void HitGridView::focusOutEvent(QFocusEvent* event) {
  // Without a widget to surround, the frame hides itself.
  focusFrame_->setWidget(nullptr);
  PictureView::focusOutEvent(event);
}
