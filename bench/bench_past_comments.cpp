// The digest of past comments over ten and a hundred years of day files, and a whole day
// switch, each against the raw file-system work it cannot avoid; the day switch also as the
// archer waits for it on the 分析 page, until the window has painted its figures, chart,
// tables and calendar.
#include <dirent.h>
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <array>
#include <map>
#include <memory>

#include "bench/bench_window.h"
#include "bench/ratio.h"
#include "bench/ten_years.h"
#include "practice/day_file.h"
#include "practice/day_files.h"
#include "ui/analysis_page.h"
#include "ui/day_calendar.h"
#include "ui/period_chooser.h"

namespace {

const QDate Today(2026, 12, 15);

QByteArray PracticeDay(int seed) {
  DayRecord record;
  for (int i = 0; i < 40; ++i) {
    record.Hit[i] = 1 + (i + seed) % 3;
    record.HittingX[i] = 100 + i;
    record.HittingY[i] = 120 + i;
    record.HittingShow[i] = true;
  }
  return ComposeDayFile({}, record,
                        {QStringLiteral("四十射、前半は的付けが甘い。"),
                         QStringLiteral("後半は離れが鋭くなった。"), QString()});
}

void WriteFile(const QString& path, const QByteArray& bytes) {
  QFile file(path);
  if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
    qFatal("cannot write %s", qPrintable(path));
}

// An application folder whose data folder holds one file for each of the last `days`
// days. The ten newest are files of their own; the older ones share one file's content.
class Practice {
 public:
  explicit Practice(int days) {
    QDir(dir.path()).mkdir(QStringLiteral("data"));
    const QString oldest = DayFilePath(dataFolder(), Today.addDays(1 - days));
    WriteFile(oldest, PracticeDay(0));
    for (int back = 0; back < days - 1; ++back) {
      const QString path = DayFilePath(dataFolder(), Today.addDays(-back));
      if (back < 10) {
        WriteFile(path, PracticeDay(back));
        newestTen.push_back(QFile::encodeName(path).toStdString());
      } else if (::link(QFile::encodeName(oldest).constData(),
                        QFile::encodeName(path).constData()) != 0) {
        qFatal("cannot link %s", qPrintable(path));
      }
    }
  }
  QString applicationFolder() const { return dir.path() + u'/'; }
  QString dataFolder() const { return applicationFolder() + QStringLiteral("data/"); }

  QTemporaryDir dir;
  std::vector<std::string> newestTen;
};

Practice& PracticeOf(int days) {
  static std::map<int, std::unique_ptr<Practice>> practices;
  auto& practice = practices[days];
  if (!practice) practice = std::make_unique<Practice>(days);
  return *practice;
}

// Ten generated years in an application folder's data folder, up to today.
const bench::GeneratedRecord& TenGeneratedYears() {
  static const bench::GeneratedRecord record(3650, Today, QStringLiteral("data"));
  return record;
}

// The windows, the main one started on today, in an application folder (ending with "/").
MainWindows StartedWindows(const QString& applicationFolder) {
  static SilentDesktop desktop;
  MainWindows windows = MakeMainWindows(applicationFolder, Today, desktop);
  if (!windows.form->FormCreate()) qFatal("start-up failed");
  return windows;
}

// Raw work: list a folder, read a file, write a file whole and durably.
int ListFolder(const std::string& folder) {
  DIR* directory = ::opendir(folder.c_str());
  int entries = 0;
  while (::readdir(directory) != nullptr) ++entries;
  ::closedir(directory);
  return entries;
}

ssize_t ReadFile(const std::string& path) {
  char buffer[16384];
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  ssize_t total = 0;
  for (ssize_t n; (n = ::read(fd, buffer, sizeof buffer)) > 0;) total += n;
  ::close(fd);
  return total;
}

void WriteDurably(const std::string& path, const QByteArray& bytes) {
  const std::string temporary = path + ".tmp";
  const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (::write(fd, bytes.constData(), size_t(bytes.size())) != bytes.size()) qFatal("short write");
  ::fdatasync(fd);
  ::close(fd);
  ::rename(temporary.c_str(), path.c_str());
}

void BM_LoadPastComment(benchmark::State& state) {
  const Practice& practice = PracticeOf(int(state.range(0)));
  const MainWindows windows = StartedWindows(practice.applicationFolder());
  TForm1* form = windows.form.get();
  for (auto _ : state) form->TabSheet3->LoadPastComment();
}

void BM_ListAndReadFloor(benchmark::State& state) {
  const Practice& practice = PracticeOf(int(state.range(0)));
  const std::string folder = QFile::encodeName(practice.dataFolder()).toStdString();
  for (auto _ : state) {
    benchmark::DoNotOptimize(ListFolder(folder));
    for (const std::string& path : practice.newestTen) benchmark::DoNotOptimize(ReadFile(path));
  }
}

// Today and yesterday in turn: the day left was edited, so it is written first.
void BM_DaySwitch(benchmark::State& state) {
  const Practice& practice = PracticeOf(3650);
  const MainWindows windows = StartedWindows(practice.applicationFolder());
  TForm1* form = windows.form.get();
  QDate next = Today.addDays(-1);
  for (auto _ : state) {
    form->TabSheet3->MemoChange();  // an edit
    form->MonthCalendar->setSelectedDate(next);
    form->MonthCalendarClick();
    next = next == Today ? Today.addDays(-1) : Today;
  }
}

// The same on the 分析 page, shown with a period (0 今月 ... 3 全期間), over ten generated
// years, until the window is painted: the day left had a result changed on the grid, so
// the page's figures follow the day written, and the calendar its marks.
void BM_DaySwitchOnAnalysis(benchmark::State& state) {
  const MainWindows windows = StartedWindows(TenGeneratedYears().dir.path() + u'/');
  TForm1* form = windows.form.get();
  form->show();
  form->PageControl->setCurrentIndex(3);
  auto* page = form->findChild<AnalysisPage*>();
  page->findChild<PeriodChooser*>()->findChild<QComboBox*>()->setCurrentIndex(int(state.range(0)));
  constexpr QPoint LastRoundsFirstArrow(75, 175);  // a click on it enters its next result
  QDate next = Today.addDays(-1);
  for (auto _ : state) {
    form->TabSheet1->HitImageClick(LastRoundsFirstArrow);
    form->MonthCalendar->setSelectedDate(next);
    form->MonthCalendarClick();
    benchmark::DoNotOptimize(form->grab());
    next = next == Today ? Today.addDays(-1) : Today;
  }
  // The process's peak so far: the window with ten years, beside the record's files made.
  rusage usage{};
  ::getrusage(RUSAGE_SELF, &usage);
  state.counters["peak_MiB"] = double(usage.ru_maxrss) / 1024;
}

// What a switch must do on disk: read the day left (its hand-made parts are kept) and
// write it back durably, list the folder and read the ten newest days, read the next day.
void DaySwitchFloor(benchmark::State& state, const QString& dataFolder) {
  const std::string folder = QFile::encodeName(dataFolder).toStdString();
  std::vector<std::string> newestTen;
  for (int back = 0; back < 10; ++back)
    newestTen.push_back(
        QFile::encodeName(DayFilePath(dataFolder, Today.addDays(-back))).toStdString());
  std::array<QByteArray, 2> days;  // today and yesterday, as their files hold them
  for (size_t d = 0; d < days.size(); ++d) {
    QFile file(QFile::decodeName(newestTen[d].c_str()));
    if (!file.open(QIODevice::ReadOnly)) qFatal("cannot read %s", newestTen[d].c_str());
    days[d] = file.readAll();
  }
  size_t left = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(ReadFile(newestTen[left]));
    WriteDurably(newestTen[left], days[left]);
    benchmark::DoNotOptimize(ListFolder(folder));
    for (const std::string& path : newestTen) benchmark::DoNotOptimize(ReadFile(path));
    left = 1 - left;
    benchmark::DoNotOptimize(ReadFile(newestTen[left]));
  }
}

void BM_DaySwitchFloor(benchmark::State& state) {
  DaySwitchFloor(state, PracticeOf(3650).dataFolder());
}

void BM_DaySwitchFloorOfGeneratedYears(benchmark::State& state) {
  DaySwitchFloor(state, TenGeneratedYears().folder);
}

// Opening a day without a record, in a folder of ten years: its file is looked for under
// every letter case of its name, beside the one look-up of its own name that it needs anyway.
void BM_FindMissingDayFile(benchmark::State& state) {
  const QString dataFolder = PracticeOf(3650).dataFolder();
  for (auto _ : state) benchmark::DoNotOptimize(FindDayFile(dataFolder, Today.addDays(1)));
}

void BM_StatMissingDayFile(benchmark::State& state) {
  const QByteArray path =
      QFile::encodeName(DayFilePath(PracticeOf(3650).dataFolder(), Today.addDays(1)));
  struct stat info {};
  for (auto _ : state) benchmark::DoNotOptimize(::stat(path.constData(), &info));
}

BENCHMARK(BM_LoadPastComment)->Arg(3650)->Arg(36500)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ListAndReadFloor)->Arg(3650)->Arg(36500)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_DaySwitch)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_DaySwitchOnAnalysis)->ArgName("period")->Arg(0)->Arg(3)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_DaySwitchFloor)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_DaySwitchFloorOfGeneratedYears)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FindMissingDayFile);
BENCHMARK(BM_StatMissingDayFile);

}  // namespace

int main(int argc, char** argv) {
  BenchApplication app(argc, argv);
  // Both folders are made and on disk before anything is measured: writing back tens of
  // thousands of new entries would slow whichever benchmark ran meanwhile.
  PracticeOf(3650);
  PracticeOf(36500);
  TenGeneratedYears();
  ::sync();
  return bench::RunWithRatios(
      argc, argv,
      {{"BM_LoadPastComment/3650", "BM_ListAndReadFloor/3650"},
       {"BM_LoadPastComment/36500", "BM_ListAndReadFloor/36500"},
       {"BM_DaySwitch", "BM_DaySwitchFloor"},
       {"BM_DaySwitchOnAnalysis/period:0", "BM_DaySwitchFloorOfGeneratedYears"},
       {"BM_DaySwitchOnAnalysis/period:3", "BM_DaySwitchFloorOfGeneratedYears"},
       {"BM_FindMissingDayFile", "BM_StatMissingDayFile"}});
}
