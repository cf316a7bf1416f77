#pragma once

#include <QImage>
#include <QWidget>

// Shows a picture 1:1 at its top-left corner and reports clicks in picture pixels.
// A click is a left press and its release both on the picture; the second press of a
// double click is not a click.
class PictureView : public QWidget {
  Q_OBJECT
 public:
  explicit PictureView(QWidget* parent = nullptr);

  // The picture that is drawn on; call update() after changing it.
  QImage& picture() { return picture_; }
  const QImage& picture() const { return picture_; }

 signals:
  void clicked(QPoint position);

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;

 private:
  QImage picture_;
  bool pressed_ = false;
};
