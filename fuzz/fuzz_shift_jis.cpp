// Decoding any bytes and encoding the text again gives the bytes back.
#include <cstdint>
#include <cstdlib>

#include "practice/shift_jis.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const QByteArrayView bytes(data, qsizetype(size));
  if (EncodeShiftJis(DecodeShiftJis(bytes)) != bytes) std::abort();
  return 0;
}
