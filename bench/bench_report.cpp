// Writing a full report (every section, 200 marks, a 20-line comment) beside the raw
// atomic writes of the same bytes: the HTML file and the bitmap.
#include <fcntl.h>
#include <unistd.h>
#include <QApplication>
#include <QFile>
#include <QTemporaryDir>

#include "bench/bench_window.h"
#include "bench/ratio.h"
#include "practice/day_file.h"
#include "ui/day_report.h"
#include "ui/form1.h"

namespace {

// A full day: every arrow entered and shown, and a 20-line comment.
QByteArray FullDay() {
  DayRecord record;
  for (int i = 0; i < ArrowCount; ++i) {
    record.Hit[i] = 1 + i % 3;
    record.HittingX[i] = 64 + i;
    record.HittingY[i] = 60 + (i * 37) % 200;
    record.HittingShow[i] = true;
  }
  QStringList comment;
  for (int i = 0; i < 20; ++i)
    comment.append(QStringLiteral("%1行目：弓手の押しが弱く、矢が前に集まった。").arg(i + 1));
  return ComposeDayFile({}, record, comment);
}

// A window on a temporary folder whose day is full, and the report of its day as the
// window's buttons run it.
struct Window : BenchWindow {
  QString reportPath = folder.filePath(QStringLiteral("day.htm"));
  DayReport report{*form.Panel, form.openDay(), *form.TabSheet3, *windows.settings, desktop};

  Window() : BenchWindow(FullDay()) { form.show(); }
};

// Made in main, after the application and before the benchmarks run.
Window* sharedWindow = nullptr;

void BM_SaveReport(benchmark::State& state) {
  for (auto _ : state) sharedWindow->report.SaveToHTML(sharedWindow->reportPath);
}

// A temporary file written, flushed to disk and renamed over the target.
void RawAtomicWrite(const QByteArray& path, const QByteArray& bytes) {
  const QByteArray temporary = path + ".tmp";
  const int fd = ::open(temporary.constData(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  benchmark::DoNotOptimize(::write(fd, bytes.constData(), size_t(bytes.size())));
  ::fsync(fd);
  ::close(fd);
  ::rename(temporary.constData(), path.constData());
}

QByteArray ReadAll(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) qFatal("cannot read %s", qPrintable(path));
  return file.readAll();
}

void BM_RawReportWrite(benchmark::State& state) {
  Window& window = *sharedWindow;
  window.report.SaveToHTML(window.reportPath);
  const QString bitmapPath = window.folder.filePath(QStringLiteral("day.files/Hitting.bmp"));
  const QByteArray html = ReadAll(window.reportPath);
  const QByteArray bitmap = ReadAll(bitmapPath);
  const QByteArray htmlName = QFile::encodeName(window.reportPath);
  const QByteArray bitmapName = QFile::encodeName(bitmapPath);
  for (auto _ : state) {
    RawAtomicWrite(bitmapName, bitmap);
    RawAtomicWrite(htmlName, html);
  }
}

// Both wait mostly on the disk, which other programs disturb: short repetitions of the two,
// interleaved (main), meet the same disturbances, and their medians are compared.
BENCHMARK(BM_SaveReport)->Repetitions(20)->MinTime(0.2);
BENCHMARK(BM_RawReportWrite)->Repetitions(20)->MinTime(0.2);

}  // namespace

int main(int argc, char** argv) {
  setenv("BENCHMARK_ENABLE_RANDOM_INTERLEAVING", "true", 0);
  BenchApplication app(argc, argv);
  Window window;
  sharedWindow = &window;
  return bench::RunWithRatios(argc, argv, {{"BM_SaveReport", "BM_RawReportWrite"}});
}
