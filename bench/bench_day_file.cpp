// Loading and saving a full day file, each beside the raw I/O of the same bytes.
#include <fcntl.h>
#include <unistd.h>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "bench/ratio.h"
#include "practice/day_file.h"
#include "practice/day_save.h"
#include "practice/file_io.h"

namespace {

// A full day: every arrow entered, shown at a position, and a 20-line comment.
DayRecord FullDay() {
  DayRecord record;
  for (int i = 0; i < ArrowCount; ++i) {
    // Results cycle through 1, 2, 3 by index: arrow 0 gets 1, arrow 2 gets 3, arrow 3 gets 1
    // again.
    record.Hit[i] = 1 + i % 3;
    record.HittingX[i] = 64 + i;
    record.HittingY[i] = 260 - i;
    record.HittingShow[i] = true;
  }
  return record;
}

QStringList Comment() {
  QStringList lines;
  for (int i = 0; i < 20; ++i)
    lines.append(QStringLiteral("%1行目：今日は弓手の押しが弱く、矢が前に集まった。").arg(i + 1));
  return lines;
}

// Members initialise in declaration order, and that order matters: path needs dir, and the
// constructor body needs both path and bytes. The directory is deleted along with this object.
struct Folder {
  QTemporaryDir dir;
  QString path = dir.path() + QStringLiteral("/20261215.kyd");
  QByteArray bytes = ComposeDayFile({}, FullDay(), Comment());
  Folder() { WriteFileAtomically(path, bytes); }
};

Folder& SharedFolder() {
  // Built on the first call, so whichever benchmark runs first, even alone under a filter, finds
  // the file already written.
  static Folder folder;
  return folder;
}

void BM_LoadDay(benchmark::State& state) {
  const Folder& folder = SharedFolder();
  DayRecord record;
  for (auto _ : state) {
    const QStringList comment = ReadDayFile(ReadFileBytes(folder.path), record);
    benchmark::DoNotOptimize(comment);
  }
}

void BM_RawRead(benchmark::State& state) {
  const Folder& folder = SharedFolder();
  const QByteArray path = QFile::encodeName(folder.path);
  // One byte more than the file holds, so a single read has room for all of it.
  std::vector<char> buffer(size_t(folder.bytes.size()) + 1);
  for (auto _ : state) {
    const int fd = ::open(path.constData(), O_RDONLY);
    benchmark::DoNotOptimize(::read(fd, buffer.data(), buffer.size()));
    ::close(fd);
  }
}

void BM_SaveDay(benchmark::State& state) {
  const Folder& folder = SharedFolder();
  // Record and comment are made outside the loop, so only the save is timed.
  const DayRecord record = FullDay();
  const QStringList comment = Comment();
  for (auto _ : state) SaveDayFile(folder.path, record, comment);
}

void BM_RawAtomicWrite(benchmark::State& state) {
  const Folder& folder = SharedFolder();
  const QByteArray path = QFile::encodeName(folder.path);
  // The temporary file sits in the same folder, so the rename stays within one file system and
  // replaces the day file in one step. Syncing before the rename puts the bytes on disk before the
  // name points to them.
  const QByteArray temporary = path + ".tmp";
  for (auto _ : state) {
    const int fd = ::open(temporary.constData(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    benchmark::DoNotOptimize(::write(fd, folder.bytes.constData(), size_t(folder.bytes.size())));
    ::fsync(fd);
    ::close(fd);
    ::rename(temporary.constData(), path.constData());
  }
}

BENCHMARK(BM_LoadDay);
BENCHMARK(BM_RawRead);
BENCHMARK(BM_SaveDay);
BENCHMARK(BM_RawAtomicWrite);

}  // namespace

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  // Each pair names a benchmark and then its floor; the names must match the registered functions.
  return bench::RunWithRatios(argc, argv,
                              {{"BM_LoadDay", "BM_RawRead"}, {"BM_SaveDay", "BM_RawAtomicWrite"}});
}
