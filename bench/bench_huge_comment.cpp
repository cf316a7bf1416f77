// Opening and leaving a day whose hand-edited comment is one line of 1 MB, without a
// place to break it (ASCII) or with one after every character (Japanese), beside the
// same day whose comment holds the same text in short lines, as a save leaves it.
#include <QFile>
#include <QTabWidget>

#include "bench/bench_window.h"
#include "bench/ratio.h"
#include "practice/day_file.h"
#include "practice/day_files.h"
#include "ui/day_calendar.h"

namespace {

const QDate Edited(2026, 12, 14);
const QDate Other(2026, 12, 13);

QString Megabyte(bool japanese) {
  // Shift-JIS gives each Japanese character two bytes.
  return japanese ? QStringLiteral("弓を引く。").repeated(1024 * 1024 / 10)
                  : QString(1024 * 1024, u'a');
}

QByteArray DayFile(const QStringList& comment) {
  DayRecord record;
  return ComposeDayFile({}, record, comment);
}

QStringList InShortLines(const QString& text) {
  QStringList lines;
  for (qsizetype at = 0; at < text.size(); at += 30) lines.append(text.mid(at, 30));
  return lines;
}

// Made in main, after the application and before the benchmarks run.
BenchWindow* window = nullptr;

void ClickDate(QDate date) {
  window->form.MonthCalendar->setSelectedDate(date);
  window->form.MonthCalendarClick();
}

// Opens the day, shows it, and leaves it after an edit, which writes it.
void OpenAndLeave(benchmark::State& state, const QByteArray& file) {
  TForm1& form = window->form;
  const QString path = DayFilePath(form.openDay().dataFolder(), Edited);
  for (auto _ : state) {
    state.PauseTiming();
    QFile written(path);
    if (!written.open(QIODevice::WriteOnly) || written.write(file) != file.size())
      qFatal("cannot write the day file");
    written.close();
    state.ResumeTiming();
    ClickDate(Edited);
    QApplication::processEvents();
    form.TabSheet3->MemoChange();  // an edit
    ClickDate(Other);
  }
}

void BM_OneLineOfAMegabyte(benchmark::State& state, bool japanese) {
  OpenAndLeave(state, DayFile({Megabyte(japanese)}));
}

void BM_SameTextInShortLines(benchmark::State& state, bool japanese) {
  OpenAndLeave(state, DayFile(InShortLines(Megabyte(japanese))));
}

BENCHMARK_CAPTURE(BM_OneLineOfAMegabyte, ascii, false)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_OneLineOfAMegabyte, japanese, true)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_SameTextInShortLines, ascii, false)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_SameTextInShortLines, japanese, true)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  BenchApplication app(argc, argv);
  BenchWindow shown;
  shown.form.PageControl->setCurrentIndex(2);  // the comment page
  shown.form.show();
  window = &shown;
  return bench::RunWithRatios(
      argc, argv,
      {{"BM_OneLineOfAMegabyte/ascii", "BM_SameTextInShortLines/ascii"},
       {"BM_OneLineOfAMegabyte/japanese", "BM_SameTextInShortLines/japanese"}});
}
