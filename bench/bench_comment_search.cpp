// Searching the comments of ten years as the user types (the search alone, and with its
// results shown in the 分析 page's list), against a plain scan of the same folded comment
// texts held in memory; preparing the search, as the first search after the history fills
// does, against folding every comment once; and keeping it current after a day is written.
#include <vector>

#include "bench/bench_window.h"
#include "bench/ratio.h"
#include "bench/ten_years.h"
#include "practice/comment_search.h"
#include "practice/practice_history.h"
#include "ui/comment_results_view.h"

namespace {

using bench::FilledHistory;
using bench::TenYears;

// Typed as a user might: found in every day's comment, in about one line of 200 (typed
// in full width), in none.
const QString Typed[] = {QStringLiteral("離れが緩み"), QStringLiteral("１９９射目"),
                         QStringLiteral("Ｔｅｎｏｕｃｈｉ")};

void BM_Find(benchmark::State& state) {
  CommentSearch search;
  search.Update(FilledHistory());
  const QString& typed = Typed[state.range(0)];
  size_t found = 0;
  for (auto _ : state) {
    found = search.Find(typed).size();
    benchmark::DoNotOptimize(found);
  }
  state.counters["days found"] = double(found);
}

// What a keystroke in the 分析 page's search field costs: the search, and its results put
// into the list and drawn, as many rows as the page shows.
void BM_FindAndShow(benchmark::State& state) {
  CommentSearch search;
  search.Update(FilledHistory());
  CommentResultsView results;
  results.resize(405, 311);
  results.show();
  const QString& typed = Typed[state.range(0)];
  for (auto _ : state) {
    results.Show(typed, search.Find(typed), FilledHistory());
    results.repaint();
  }
}

// Every day's comment brought into SearchForm as one text, its line breaks left out as the
// search leaves them out, as the search holds them all.
std::vector<QString> FoldedComments() {
  std::vector<QString> folded;
  for (const RecordedDay& day : FilledHistory().AllDays())
    folded.push_back(SearchForm(day.comment().join(u'\n')).remove(u'\n'));
  return folded;
}

// The same folded texts scanned for the folded text typed.
void BM_ScanFloor(benchmark::State& state) {
  const std::vector<QString> comments = FoldedComments();
  const QString wanted = SearchForm(Typed[state.range(0)]);
  int found = 0;
  for (auto _ : state) {
    found = 0;
    for (const QString& comment : comments) found += comment.contains(wanted);
    benchmark::DoNotOptimize(found);
  }
  state.counters["days found"] = found;
}

// Preparing every day's comment, as the first search after filling the history does.
void BM_PrepareAll(benchmark::State& state) {
  for (auto _ : state) {
    CommentSearch search;
    search.Update(FilledHistory());
    benchmark::DoNotOptimize(search);
  }
}

// Its floor: one pass of SearchForm over every day's comment, decoded beforehand.
void BM_FoldAllFloor(benchmark::State& state) {
  std::vector<QString> comments;
  for (const RecordedDay& day : FilledHistory().AllDays())
    comments.push_back(day.comment().join(u'\n'));
  for (auto _ : state)
    for (const QString& comment : comments) benchmark::DoNotOptimize(SearchForm(comment));
}

// Keeping the search current after the day cycle wrote one day: the one day is prepared
// again, the others kept.
void BM_UpdateAfterOneDayWritten(benchmark::State& state) {
  PracticeHistory history = FilledHistory();
  CommentSearch search;
  search.Update(history);
  const RecordedDay& newest = history.AllDays().back();
  const QDate date = newest.date();
  const DayRecord record = newest.record();
  const QStringList comment = newest.comment();
  for (auto _ : state) {
    state.PauseTiming();
    history.DayWritten(date, record, comment);
    state.ResumeTiming();
    search.Update(history);
  }
}

BENCHMARK(BM_Find)->DenseRange(0, 2)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FindAndShow)->DenseRange(0, 2)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ScanFloor)->DenseRange(0, 2)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PrepareAll)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FoldAllFloor)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_UpdateAfterOneDayWritten)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
  BenchApplication app(argc, argv);
  FilledHistory();
  return bench::RunWithRatios(argc, argv,
                              {{"BM_Find/0", "BM_ScanFloor/0"},
                               {"BM_Find/1", "BM_ScanFloor/1"},
                               {"BM_Find/2", "BM_ScanFloor/2"},
                               {"BM_FindAndShow/0", "BM_ScanFloor/0"},
                               {"BM_FindAndShow/1", "BM_ScanFloor/1"},
                               {"BM_FindAndShow/2", "BM_ScanFloor/2"},
                               {"BM_PrepareAll", "BM_FoldAllFloor"}});
}
