// Redrawing the target picture with 200 shown marks, beside its floor: copying the bare
// target and drawing the same dots with plain QPainter calls, or copying the same number
// pictures drawn beforehand.
#include <QApplication>
#include <QCheckBox>
#include <QFontMetrics>
#include <QPainter>
#include <QTemporaryDir>
#include <vector>

#include "bench/bench_window.h"
#include "bench/ratio.h"
#include "drawing/fonts.h"
#include "drawing/target_picture.h"
#include "practice/day_file.h"
#include "practice/number_text.h"
#include "ui/form1.h"
#include "ui/picture_view.h"

namespace {

// Arrow i's point: the 200 arrows spread over the target.
QPoint ArrowPoint(int index) { return {64 + index, 60 + (index * 37) % 200}; }

// A day with every arrow shown.
QByteArray EveryArrowShown() {
  DayRecord record;
  for (int i = 0; i < ArrowCount; ++i) {
    record.HittingX[i] = ArrowPoint(i).x();
    record.HittingY[i] = ArrowPoint(i).y();
    record.HittingShow[i] = true;
  }
  return ComposeDayFile({}, record, {});
}

// A window on a temporary folder whose day has every arrow shown.
struct Window : BenchWindow {
  Window() : BenchWindow(EveryArrowShown()) {}
};

// Made in main, after the application and before the benchmarks run.
Window* sharedWindow = nullptr;

void RunRedraw(benchmark::State& state, bool asNumbers) {
  TForm1& form = sharedWindow->form;
  form.TabSheet2->CheckBox1->setChecked(asNumbers);
  for (auto _ : state) {
    form.TabSheet2->RedrawPointImage();
    benchmark::DoNotOptimize(form.TabSheet2->PointImage->picture().constBits());
  }
}

// The floor of the dots: the same picture drawn directly, the bare target, 200 blue marks,
// the first again in red, with each colour set once.
void BM_FloorDots(benchmark::State& state) {
  const QImage target = DrawTargetPicture();
  QImage picture = target.copy();
  const auto drawDots = [&](QPainter& painter, int first, int last, QColor colour) {
    painter.setPen(QPen(colour, 0));
    painter.setBrush(colour);
    for (int index = first; index <= last; ++index)
      painter.drawEllipse(QRect(ArrowPoint(index) - QPoint(2, 2), QSize(3, 3)));
  };
  for (auto _ : state) {
    QPainter painter(&picture);
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.drawImage(0, 0, target);
    painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
    drawDots(painter, 0, ArrowCount - 1, Qt::blue);
    drawDots(painter, 0, 0, Qt::red);
  }
}

// The floor of the numbers: each number on its white box drawn once, beforehand, as the
// window keeps them; then the bare target and the 201 pictures copied.
void BM_FloorNumbers(benchmark::State& state) {
  const QImage target = DrawTargetPicture();
  QImage picture = target.copy();
  QFont font = GothicFont();
  font.setStyleStrategy(QFont::NoAntialias);
  const QFontMetrics metrics(font);
  const auto numberPicture = [&](int index, QColor colour) {
    const QString number = MakeItAString(index + 1);
    QImage drawn(metrics.horizontalAdvance(number), metrics.height(), QImage::Format_RGB32);
    drawn.fill(Qt::white);
    QPainter painter(&drawn);
    painter.setFont(font);
    painter.setPen(colour);
    painter.drawText(0, metrics.ascent(), number);
    return drawn;
  };
  std::vector<QImage> numbers;
  for (int index = 0; index < ArrowCount; ++index)
    numbers.push_back(numberPicture(index, Qt::blue));
  const QImage firstInRed = numberPicture(0, Qt::red);
  const auto corner = [](int index) { return ArrowPoint(index) - QPoint(2, 4); };
  for (auto _ : state) {
    QPainter painter(&picture);
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.drawImage(0, 0, target);
    for (int index = 0; index < ArrowCount; ++index)
      painter.drawImage(corner(index), numbers[index]);
    painter.drawImage(corner(0), firstInRed);
  }
}

void BM_RedrawDots(benchmark::State& state) { RunRedraw(state, false); }
void BM_RedrawNumbers(benchmark::State& state) { RunRedraw(state, true); }

BENCHMARK(BM_RedrawDots);
BENCHMARK(BM_FloorDots);
BENCHMARK(BM_RedrawNumbers);
BENCHMARK(BM_FloorNumbers);

}  // namespace

int main(int argc, char** argv) {
  BenchApplication app(argc, argv);
  Window window;
  sharedWindow = &window;
  return bench::RunWithRatios(
      argc, argv, {{"BM_RedrawDots", "BM_FloorDots"}, {"BM_RedrawNumbers", "BM_FloorNumbers"}});
}
