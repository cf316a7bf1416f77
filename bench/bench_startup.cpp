// Start-up to the first painted window, as a whole process, beside two processes that show
// only an empty QWidget, or a QLabel with a line of Japanese text in the program's font: the
// font work any window with Japanese text does. This program runs itself with "startup",
// "empty" or "label" as the child.
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>
#include <QApplication>
#include <QLabel>
#include <QTimer>
#include <QWidget>

#include "app/application.h"
#include "bench/ratio.h"
#include "drawing/fonts.h"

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

int RunChild(int argc, char** argv, std::string_view role) {
  QApplication app(argc, argv);
  QuitAfterPaint quit;
  if (role == "empty") {
    QWidget empty;
    empty.installEventFilter(&quit);
    empty.show();
    return app.exec();
  }
  if (role == "label") {
    QLabel label(QStringLiteral("弓道の練習記録：的中・的中位置・コメント"));
    label.setFont(GothicFont());
    label.installEventFilter(&quit);
    label.show();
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

void BM_JapaneseLabel(benchmark::State& state) {
  for (auto _ : state) RunProcess("label");
}

// Repetitions of the three, interleaved (main), keep the machine's state alike for all.
BENCHMARK(BM_StartUp)->Iterations(5)->Repetitions(6);
BENCHMARK(BM_EmptyWindow)->Iterations(5)->Repetitions(6);
BENCHMARK(BM_JapaneseLabel)->Iterations(5)->Repetitions(6);

}  // namespace

int main(int argc, char** argv) {
  if (argc == 2 && (std::string_view(argv[1]) == "startup" ||
                    std::string_view(argv[1]) == "empty" || std::string_view(argv[1]) == "label"))
    return RunChild(argc, argv, argv[1]);
  const ssize_t length = readlink("/proc/self/exe", selfPath, sizeof selfPath - 1);
  if (length <= 0) return 1;
  selfPath[length] = '\0';
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  setenv("BENCHMARK_ENABLE_RANDOM_INTERLEAVING", "true", 0);
  return bench::RunWithRatios(
      argc, argv, {{"BM_StartUp", "BM_EmptyWindow"}, {"BM_StartUp", "BM_JapaneseLabel"}});
}
