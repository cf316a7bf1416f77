// Start-up to the first painted window, as a whole process, with an empty record and with ten
// years of days in the data folder, in Japanese and in English, beside two processes that show
// only an empty QWidget, or a QLabel with a line of Japanese text in the program's font: the
// font work any window with Japanese text does. This program runs itself with "startup"
// ("first" for the day's first start, which waits for the day's backup), "empty" or "label" as
// the child; the program's start finds its data folder beside it, so each record has a copy of
// this program in a folder of its own.
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QTemporaryDir>
#include <QTimer>
#include <QWidget>
#include <cstdlib>
#include <memory>

#include "app/application.h"
#include "bench/ratio.h"
#include "bench/ten_years.h"
#include "drawing/fonts.h"
#include "practice/data_folder_lock.h"

extern char** environ;

namespace {

std::string selfPath;

// Ends the process on the event loop's turn after the window's first paint: the time is the
// time to the painted window, for the floors and the program alike, without what the window
// leaves for after its first paint or the teardown. Installed last, it is the first to
// hear of the paint, so its turn comes first. quitOnly ends the event loop instead. lock,
// when given, is removed first, as the program's own end removes it: a lock left behind
// would have the next start take it over from a copy that is gone.
class EndAfterPaint : public QObject {
 public:
  explicit EndAfterPaint(bool quitOnly, QString lock = {})
      : quitOnly_(quitOnly), lock_(std::move(lock)) {}
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::Paint)
      QTimer::singleShot(0, qApp, [this] {
        if (quitOnly_) return QCoreApplication::quit();
        if (!lock_.isEmpty()) QFile::remove(lock_);
        std::_Exit(0);
      });
    return false;
  }

 private:
  bool quitOnly_;
  QString lock_;
};

// The floors: an empty window, or one of a line of Japanese text.
int RunFloor(std::string_view role) {
  EndAfterPaint quit(false);
  if (role == "empty") {
    QWidget empty;
    empty.installEventFilter(&quit);
    empty.show();
    return qApp->exec();
  }
  QLabel label(QStringLiteral("弓道の練習記録：的中・的中位置・コメント"));
  label.setFont(GothicFont());
  label.installEventFilter(&quit);
  label.show();
  return qApp->exec();
}

int RunChild(int argc, char** argv, std::string_view role) {
  QApplication app(argc, argv);
  if (role == "empty" || role == "label") return RunFloor(role);
  const std::unique_ptr<Application> application = StartApplication();
  if (!application) return 1;
  TForm1& form = *application->windows.form;
  EndAfterPaint quit(role == "first", DataFolderLockPath(form.openDay().dataFolder()));
  form.installEventFilter(&quit);
  const int painted = app.exec();
  // The day's first start waits for the day's backup, which ending the program abandons.
  if (role == "first") {
    application->backup->BackUpIfNoneToday();
    application->backup->running().waitForFinished();
  }
  return painted;
}

// Runs program as role and waits for it; returns the CPU seconds it used.
double RunProcess(const std::string& program, const char* role);

// A copy of this program in a temporary folder whose data/ holds years of days up to today,
// started once until the day's backup is made, as the first start of a day makes it: later
// starts make none.
struct ProgramWithRecord {
  bench::GeneratedRecord record;
  std::string program;

  explicit ProgramWithRecord(int years)
      : record(years * 365, QDate::currentDate(), QStringLiteral("data")) {
    const QString copy = record.dir.filePath(QStringLiteral("bench_startup"));
    if (!QFile::copy(QFile::decodeName(selfPath.c_str()), copy))
      qFatal("cannot copy the program to %s", qPrintable(copy));
    program = QFile::encodeName(copy).toStdString();
    RunProcess(program, "first");
  }
};

const ProgramWithRecord& WithYears(int years) {
  static std::map<int, std::unique_ptr<ProgramWithRecord>> programs;
  auto& program = programs[years];
  if (!program) program = std::make_unique<ProgramWithRecord>(years);
  return *program;
}

double Seconds(const timeval& time) { return double(time.tv_sec) + double(time.tv_usec) / 1e6; }

// Runs program as role and waits for it; returns the CPU seconds it used.
double RunProcess(const std::string& program, const char* role) {
  char* argv[] = {const_cast<char*>(program.c_str()), const_cast<char*>(role), nullptr};
  pid_t pid = 0;
  if (posix_spawn(&pid, program.c_str(), nullptr, nullptr, argv, environ) != 0) std::abort();
  int status = 0;
  rusage usage{};
  wait4(pid, &status, 0, &usage);
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) std::abort();
  return Seconds(usage.ru_utime) + Seconds(usage.ru_stime);
}

// The children's CPU time, beside the benchmark's own (which only waits).
void RunProcesses(benchmark::State& state, const std::string& program, const char* role) {
  double childCpu = 0;
  for (auto _ : state) childCpu += RunProcess(program, role);
  state.counters[bench::ChildCpuCounter] =
      benchmark::Counter(childCpu, benchmark::Counter::kAvgIterations);
}

void BM_StartUp(benchmark::State& state) {
  setenv("KAZENOKI_LANG", state.range(1) != 0 ? "en" : "ja", 1);
  RunProcesses(state, WithYears(int(state.range(0))).program, "startup");
}

void BM_EmptyWindow(benchmark::State& state) { RunProcesses(state, selfPath, "empty"); }

void BM_JapaneseLabel(benchmark::State& state) { RunProcesses(state, selfPath, "label"); }

// Repetitions of all, interleaved (main), keep the machine's state alike for all.
BENCHMARK(BM_StartUp)
    ->ArgNames({"years", "english"})
    ->ArgsProduct({{0, 10}, {0, 1}})
    ->Iterations(5)
    ->Repetitions(6);
BENCHMARK(BM_EmptyWindow)->Iterations(5)->Repetitions(6);
BENCHMARK(BM_JapaneseLabel)->Iterations(5)->Repetitions(6);

}  // namespace

int main(int argc, char** argv) {
  if (argc == 2 &&
      (std::string_view(argv[1]) == "startup" || std::string_view(argv[1]) == "first" ||
       std::string_view(argv[1]) == "empty" || std::string_view(argv[1]) == "label"))
    return RunChild(argc, argv, argv[1]);
  char path[4096];
  const ssize_t length = readlink("/proc/self/exe", path, sizeof path - 1);
  if (length <= 0) return 1;
  selfPath.assign(path, size_t(length));
  QCoreApplication app(argc, argv);
  // The children keep their backups, state and cache in a home of their own, not the user's.
  const QTemporaryDir home;
  setenv("XDG_DATA_HOME", QFile::encodeName(home.filePath(QStringLiteral("share"))), 1);
  setenv("XDG_STATE_HOME", QFile::encodeName(home.filePath(QStringLiteral("state"))), 1);
  setenv("XDG_CACHE_HOME", QFile::encodeName(home.filePath(QStringLiteral("cache"))), 1);
  // A desktop session's runtime folder, in memory, where the program locks its record: a lock
  // written to the disk waits for it.
  const QTemporaryDir runtime(QStringLiteral("/dev/shm/bench_startup-XXXXXX"));
  if (runtime.isValid()) setenv("XDG_RUNTIME_DIR", QFile::encodeName(runtime.path()), 1);
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  WithYears(0);
  WithYears(10);
  ::sync();
  setenv("BENCHMARK_ENABLE_RANDOM_INTERLEAVING", "true", 0);
  return bench::RunWithRatios(argc, argv,
                              {{"BM_StartUp/years:0/english:0", "BM_EmptyWindow"},
                               {"BM_StartUp/years:0/english:0", "BM_JapaneseLabel"},
                               {"BM_StartUp/years:10/english:0", "BM_JapaneseLabel"},
                               {"BM_StartUp/years:0/english:1", "BM_JapaneseLabel"},
                               {"BM_StartUp/years:10/english:1", "BM_JapaneseLabel"}});
}
