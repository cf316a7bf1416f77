#pragma once

#include <QFrame>
#include <optional>

// A horizontal bar that shares its parent's height between the controls above it and one
// control below it. The bar and that control are aligned to the bottom of the parent, full
// width. A drag shows a moving line; the control gets its new height when the button is
// released.
class CommentSplitter : public QFrame {
  Q_OBJECT
 public:
  // resized: the control below the bar, a child of the same parent; sizeBelow: its height.
  CommentSplitter(QWidget* resized, int sizeBelow, QWidget* parent);

 signals:
  // Asked during a drag with the height the control below would get (already kept
  // between 30 and the parent's height less 30 and the bar); clear accept to refuse it.
  void canResize(int& newSize, bool& accept);
  // The bar has a new place: a drag ended (also one that changed nothing), or the parent's
  // height changed.
  void moved();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;

 private:
  // Places the control and the bar at the bottom of the parent, the control sizeBelow high.
  void AlignToBottom(int sizeBelow);
  int TopFor(int sizeBelow) const;

  QWidget* resized_;
  QWidget* line_;  // the moving line shown during a drag
  struct Drag {
    int startY;   // global y of the press
    int oldSize;  // the control's height when the drag began
    int newSize;  // the last accepted height
  };
  std::optional<Drag> drag_;
};
