// Start-up to the first painted window, as a whole process, beside a process that
// only shows an empty QWidget. The two are started alternately: this program runs
// itself with "startup" or "empty" as the child.
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>
#include <QApplication>
#include <QTimer>
#include <QWidget>

#include "app/application.h"
#include "bench/ratio.h"

extern char** environ;

namespace {

char selfPath[4096];

// Ends the event loop once the window has been painted.
class QuitAfterPaint : public QObject {
 public:
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::Paint) QTimer::singleShot(0, qApp, &QCoreApplication::quit);
    return false;
  }
};

int RunChild(int argc, char** argv, bool whole) {
  QApplication app(argc, argv);
  QuitAfterPaint quit;
  if (!whole) {
    QWidget empty;
    empty.installEventFilter(&quit);
    empty.show();
    return app.exec();
  }
  const std::unique_ptr<Application> application = StartApplication();
  if (!application) return 1;
  application->windows.form->installEventFilter(&quit);
  return app.exec();
}

void RunProcess(const char* role) {
  char* argv[] = {selfPath, const_cast<char*>(role), nullptr};
  pid_t pid = 0;
  if (posix_spawn(&pid, selfPath, nullptr, nullptr, argv, environ) != 0) std::abort();
  int status = 0;
  waitpid(pid, &status, 0);
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) std::abort();
}

void BM_StartUp(benchmark::State& state) {
  for (auto _ : state) RunProcess("startup");
}

void BM_EmptyWindow(benchmark::State& state) {
  for (auto _ : state) RunProcess("empty");
}

// Alternating repetitions of the two keep the machine's state alike for both.
BENCHMARK(BM_StartUp)->Iterations(5)->Repetitions(6);
BENCHMARK(BM_EmptyWindow)->Iterations(5)->Repetitions(6);

}  // namespace

int main(int argc, char** argv) {
  if (argc == 2 && (std::string_view(argv[1]) == "startup" || std::string_view(argv[1]) == "empty"))
    return RunChild(argc, argv, std::string_view(argv[1]) == "startup");
  const ssize_t length = readlink("/proc/self/exe", selfPath, sizeof selfPath - 1);
  if (length <= 0) return 1;
  selfPath[length] = '\0';
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  return bench::RunWithRatios(argc, argv, {{"BM_StartUp", "BM_EmptyWindow"}});
}
