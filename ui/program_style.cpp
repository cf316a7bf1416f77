#include "ui/program_style.h"

#include <QGuiApplication>
#include <QIconEngine>
#include <QImageReader>
#include <QPainter>
#include <QStyleFactory>

namespace {

// The size of Fusion's smallest arrow picture, which is the one the calendar draws.
constexpr int SmallSide = 16;
// Where Fusion keeps it.
const QString LeftPicture =
    QStringLiteral(":/qt-project.org/styles/commonstyle/images/left-16.png");
const QString RightPicture =
    QStringLiteral(":/qt-project.org/styles/commonstyle/images/right-16.png");

// One of Fusion's arrows, read when first drawn: up to 16 device pixels from Fusion's small
// picture alone, any larger size from Fusion's whole icon, read only then. Either gives
// what Fusion's icon gives at that size, since its small picture is the one it draws there.
class ArrowIconEngine : public QIconEngine {
 public:
  ArrowIconEngine(const QStyle& fusion, QStyle::StandardPixmap arrow)
      : fusion_(fusion), arrow_(arrow) {}

  QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
    return IconFor(size, 1).pixmap(size, 1, mode, state);
  }

  QSize actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
    return pixmap(size, mode, state).size();
  }

  void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override {
    const qreal scale = painter->device()->devicePixelRatio();
    painter->drawPixmap(
        rect, IconFor(rect.size() * scale, scale).pixmap(rect.size(), scale, mode, state));
  }

  QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override {
    return Whole().availableSizes(mode, state);
  }

  QIconEngine* clone() const override { return new ArrowIconEngine(fusion_, arrow_); }

  // A screen of more than one device pixel per pixel asks here, with the size in device pixels.
  void virtual_hook(int id, void* data) override {
    if (id != ScaledPixmapHook) return QIconEngine::virtual_hook(id, data);
    auto& request = *static_cast<ScaledPixmapArgument*>(data);
    request.pixmap =
        IconFor(request.size, request.scale)
            .pixmap(request.size / request.scale, request.scale, request.mode, request.state);
  }

 private:
  const QIcon& IconFor(QSize devicePixels, qreal scale) {
    const bool small =
        scale <= 1 && devicePixels.width() <= SmallSide && devicePixels.height() <= SmallSide;
    if (!small) return Whole();
    if (small_.isNull()) small_.addPixmap(SmallPicture());
    return small_;
  }

  // Fusion's small picture, read as the PNG it is: Fusion's own read asks every image
  // format plugin whether it knows the file first, which loads them all.
  QPixmap SmallPicture() const {
    QImageReader reader(arrow_ == QStyle::SP_ArrowLeft ? LeftPicture : RightPicture, "png");
    reader.setAutoDetectImageFormat(false);
    QImage picture;
    if (!reader.read(&picture)) return fusion_.standardPixmap(arrow_);
    return QPixmap::fromImage(std::move(picture));
  }

  const QIcon& Whole() {
    if (whole_.isNull()) whole_ = fusion_.standardIcon(arrow_);
    return whole_;
  }

  const QStyle& fusion_;
  const QStyle::StandardPixmap arrow_;
  QIcon small_;
  QIcon whole_;
};

}  // namespace

ProgramStyle::ProgramStyle() : QProxyStyle(QStyleFactory::create(QStringLiteral("Fusion"))) {}

QIcon ProgramStyle::standardIcon(StandardPixmap standardIcon, const QStyleOption* option,
                                 const QWidget* widget) const {
  // With an icon theme, Fusion takes the arrows from the theme instead.
  const bool themed = QGuiApplication::desktopSettingsAware() && !QIcon::themeName().isEmpty();
  if ((standardIcon == SP_ArrowLeft || standardIcon == SP_ArrowRight) && !themed)
    return QIcon(new ArrowIconEngine(*baseStyle(), standardIcon));
  return QProxyStyle::standardIcon(standardIcon, option, widget);
}
