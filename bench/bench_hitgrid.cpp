// Redrawing the hit grid against the least any full redraw must do: paint the surface
// white and copy the 32 pictures of the squares into it.
#include <QPainter>

#include "bench/bench_window.h"
#include "bench/ratio.h"
#include "drawing/result_pictures.h"
#include "practice/day_file.h"

namespace {

TForm1* form = nullptr;

// Every square in view holds a picture.
QByteArray EveryArrowEntered() {
  DayRecord record;
  for (int i = 0; i < ArrowCount; ++i) record.Hit[i] = arHit + i % 3;
  return ComposeDayFile({}, record, {});
}

void BM_RedrawHitImage(benchmark::State& state) {
  for (auto _ : state) form->TabSheet1->RedrawHitImage();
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
  BenchApplication app(argc, argv);
  BenchWindow window(EveryArrowEntered());
  window.form.show();
  form = &window.form;
  return bench::RunWithRatios(argc, argv, {{"BM_RedrawHitImage", "BM_FloorHitImage"}});
}
