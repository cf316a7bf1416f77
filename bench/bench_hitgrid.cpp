// Redrawing the hit grid against the least any full redraw must do: paint the surface
// white and copy the 32 pictures of the squares into it.
#include <QApplication>
#include <QPainter>
#include <QTemporaryDir>
#include <memory>

#include "bench/ratio.h"
#include "bench/silent_desktop.h"
#include "ui/fonts.h"
#include "ui/form1.h"
#include "ui/result_pictures.h"

namespace {

TForm1* form = nullptr;

void BM_RedrawHitImage(benchmark::State& state) {
  // Every square in view holds a picture.
  for (int i = 0; i < ArrowCount; ++i) form->record().Hit[i] = arHit + i % 3;
  for (auto _ : state) form->RedrawHitImage();
}

void BM_FloorHitImage(benchmark::State& state) {
  QImage surface(401, 209, QImage::Format_RGB32);
  const QImage picture = HitPicture();
  for (auto _ : state) {
    surface.fill(Qt::white);
    QPainter painter(&surface);
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    for (int column = 0; column < 8; ++column)
      for (int row = 0; row < 4; ++row) painter.drawImage(61 + 40 * column, 41 + 40 * row, picture);
    painter.end();
    benchmark::DoNotOptimize(surface.constBits());
  }
}

BENCHMARK(BM_RedrawHitImage);
BENCHMARK(BM_FloorHitImage);

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  RegisterFontSubstitutes();
  QApplication::setFont(GothicFont());
  QTemporaryDir folder;
  SilentDesktop desktop;
  auto window = std::make_unique<TForm1>(folder.path() + u'/', QDate(2026, 12, 15), desktop);
  if (!window->FormCreate()) return 1;
  window->show();
  form = window.get();
  return bench::RunWithRatios(argc, argv, {{"BM_RedrawHitImage", "BM_FloorHitImage"}});
}
