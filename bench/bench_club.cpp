// A club of 60 members, each with three years of generated days (about 65,000 day files):
// filling the club's table from cold, against listing the members' folders and reading
// every file raw; switching the window from one member to another, against a day switch in
// the same window; the 部 page shown again after a 立 is written for five; and the resident
// memory of the club's record.
#include <dirent.h>
#include <fcntl.h>
#include <unistd.h>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <fstream>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include <QPlainTextEdit>

#include "bench/bench_window.h"
#include "bench/ratio.h"
#include "bench/ten_years.h"
#include "practice/club_members.h"
#include "practice/club_record.h"
#include "practice/day_files.h"
#include "report/club_table.h"
#include "ui/club_page.h"
#include "ui/day_calendar.h"

namespace {

constexpr int Members = 60;
constexpr int DaysEach = 3 * 365;
const QDate Today(2026, 12, 15);

// The club folder, made on first use and removed at the end of the program.
struct GeneratedClub {
  GeneratedClub() {
    std::mt19937 random(20261215);
    for (int m = 0; m < Members; ++m) {
      const QString member = dir.path() + QStringLiteral("/部員%1/").arg(m + 1, 2, 10, QChar(u'0'));
      QDir().mkpath(member);
      folders.push_back(QFile::encodeName(member).toStdString());
      for (int back = 0; back < DaysEach; ++back) {
        const QString path = DayFilePath(member, Today.addDays(-back));
        const QByteArray bytes = bench::GeneratedDay(random);
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
          qFatal("cannot write %s", qPrintable(path));
        paths.push_back(QFile::encodeName(path).toStdString());
      }
    }
  }
  QString folder() const { return dir.path() + u'/'; }

  QTemporaryDir dir;
  std::vector<std::string> folders;
  std::vector<std::string> paths;
};

const GeneratedClub& Club() {
  static const GeneratedClub club;
  return club;
}

// What the 部 page shows first: the members, every day read, and the month's table.
void BM_ClubTableCold(benchmark::State& state) {
  for (auto _ : state) {
    ClubRecord record(ReadClubMembers(Club().folder()), DayParts::ResultsOnly);
    record.Read();
    benchmark::DoNotOptimize(ClubTableRows(record, QDate(2026, 12, 1), QDate(2026, 12, 31)));
  }
}

// Listing the club folder and each member's, and reading every day file whole.
void BM_ListAndReadFloor(benchmark::State& state) {
  std::vector<char> buffer(64 * 1024);
  const std::string club = QFile::encodeName(Club().folder()).toStdString();
  for (auto _ : state) {
    std::vector<std::string> folders{club};
    folders.insert(folders.end(), Club().folders.begin(), Club().folders.end());
    for (const std::string& folder : folders) {
      DIR* directory = ::opendir(folder.c_str());
      while (::readdir(directory) != nullptr) {
      }
      ::closedir(directory);
    }
    for (const std::string& path : Club().paths) {
      const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
      benchmark::DoNotOptimize(::read(fd, buffer.data(), buffer.size()));
      ::close(fd);
    }
  }
}

// After a 立 for five: their days read again and the month's table shown on the 部 page.
void BM_PageAfterTachi(benchmark::State& state) {
  ClubRecord record(ReadClubMembers(Club().folder()), DayParts::ResultsOnly);
  record.Read();
  DayCalendar calendar;
  calendar.MarkToday(Today);
  calendar.setSelectedDate(Today);
  ClubPage page(record, calendar);
  page.show();
  for (auto _ : state) {
    for (int member = 0; member < 5; ++member) record.ReadDay(member, Today);
    page.ShowFigures();
  }
}

// The window on a member's record, with an edit of the day each time, as a switch in use:
// the day is written before the switch.
struct ClubBenchWindow {
  ClubBenchWindow() : members(ReadClubMembers(Club().folder())) {
    if (!form.FormCreate()) qFatal("start-up failed");
  }
  // The open day's comment typed anew, of the same length each time.
  void Edit() {
    form.TabSheet3->Memo->selectAll();
    form.TabSheet3->Memo->insertPlainText((edits++ % 2) ? QStringLiteral("一")
                                                        : QStringLiteral("二"));
  }
  std::vector<ClubMember> members;
  int edits = 0;
  QTemporaryDir folder;
  SilentDesktop desktop;
  MainWindows windows =
      MakeMainWindows(folder.path() + u'/', Today, desktop, members[0].dataFolder);
  TForm1& form = *windows.form;
};

void BM_MemberSwitch(benchmark::State& state) {
  ClubBenchWindow window;
  int next = 1;
  for (auto _ : state) {
    window.Edit();
    if (!window.form.OpenDataFolder(window.members[next].dataFolder)) qFatal("no switch");
    next = 1 - next;
  }
}

void BM_DaySwitch(benchmark::State& state) {
  ClubBenchWindow window;
  QDate next = Today.addDays(-1);
  for (auto _ : state) {
    window.Edit();
    window.form.MonthCalendar->setSelectedDate(next);
    window.form.MonthCalendarClick();
    next = next == Today ? Today.addDays(-1) : Today;
  }
}

// The resident memory of the process, in megabytes.
double ResidentMegabytes() {
  std::ifstream status("/proc/self/status");
  std::string line;
  while (std::getline(status, line))
    if (line.rfind("VmRSS:", 0) == 0) return std::stod(line.substr(6)) / 1024;
  return 0;
}

// The club's record held: the resident memory it adds.
void BM_ClubRecordMemory(benchmark::State& state) {
  for (auto _ : state) {
    const double before = ResidentMegabytes();
    ClubRecord record(ReadClubMembers(Club().folder()), DayParts::ResultsOnly);
    record.Read();
    state.counters["record_MB"] = ResidentMegabytes() - before;
    state.counters["resident_MB"] = ResidentMegabytes();
  }
}

BENCHMARK(BM_ClubTableCold)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ListAndReadFloor)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PageAfterTachi)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MemberSwitch)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DaySwitch)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ClubRecordMemory)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  // A desktop session keeps the program's locks in its runtime folder, in memory; without
  // one, they would go to the disk, and each member switch would wait for the lock's sync.
  const QTemporaryDir runtime(QStringLiteral("/dev/shm/kazenoki-bench-XXXXXX"));
  if (qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR") && runtime.isValid())
    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(runtime.path()));
  BenchApplication app(argc, argv);
  Club();
  ::sync();
  return bench::RunWithRatios(
      argc, argv,
      {{"BM_ClubTableCold", "BM_ListAndReadFloor"}, {"BM_MemberSwitch", "BM_DaySwitch"}});
}
