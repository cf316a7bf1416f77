#pragma once

#include <QImage>
#include <QWidget>
#include <functional>

// Shows a picture 1:1 at its top-left corner and reports clicks in picture pixels.
// A click is a left press and its release both on the picture; the second press of a
// double click is not a click.
class PictureView : public QWidget {
  Q_OBJECT
 public:
  explicit PictureView(QWidget* parent = nullptr);

  // The picture that is drawn on; call update() after changing it.
  QImage& picture();
  const QImage& picture() const;

  // For a picture that is mostly out of sight: after Redraw(), draw fills the picture when it
  // is next shown or read, rather than at once.
  void SetDraw(std::function<void(QImage&)> draw) { draw_ = std::move(draw); }
  void Redraw();

 signals:
  void clicked(QPoint position);

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;

 private:
  void DrawIfStale() const;

  mutable QImage picture_;
  mutable bool stale_ = false;
  std::function<void(QImage&)> draw_;
  bool pressed_ = false;
};
