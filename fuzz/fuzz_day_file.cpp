// Any day file reads without fault; the results read alone are those read with the rest;
// writing what was read and reading that again gives the same arrows and comment, and a
// second write changes nothing.
#include <cstdint>
#include <cstdlib>

#include "practice/day_file.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const QByteArrayView bytes(data, qsizetype(size));
  DayRecord record;
  const QStringList comment = ReadDayFile(bytes, record);
  std::array<std::int32_t, ArrowCount> hit;
  ReadDayHits(bytes, hit);
  if (hit != record.Hit) std::abort();

  const QByteArray written = ComposeDayFile(bytes, record, comment);
  DayRecord reread;
  if (ReadDayFile(written, reread) != comment || !SameArrows(reread, record)) std::abort();
  if (ComposeDayFile(written, reread, comment) != written) std::abort();
  return 0;
}
