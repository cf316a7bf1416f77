#include "report/bmp_writer.h"

#include <QtEndian>
#include <cstdint>
#include <cstring>

#include "practice/file_io.h"

namespace {

constexpr int FileHeaderSize = 14;
constexpr int InfoHeaderSize = 40;
constexpr int BytesPerPixel = 4;
constexpr QRgb RgbMask = 0x00FFFFFF;

// Little-endian fields, written in order into the header.
class HeaderWriter {
 public:
  explicit HeaderWriter(char* out) : out_(out) {}
  void Word(std::uint16_t value) { Put(value); }
  void Dword(std::uint32_t value) { Put(value); }

 private:
  template <typename T>
  void Put(T value) {
    qToLittleEndian(value, out_);
    out_ += sizeof(T);
  }
  char* out_;
};

// Fills bytes with the file, in the memory bytes already holds where it is large enough.
void EncodeBitmap(const QImage& picture, QByteArray& bytes) {
  const QImage pixels = picture.convertToFormat(QImage::Format_RGB32);
  const int width = pixels.width();
  const int height = pixels.height();
  const std::uint32_t rowSize = std::uint32_t(width) * BytesPerPixel;
  const std::uint32_t dataSize = rowSize * std::uint32_t(height);
  const std::uint32_t offset = FileHeaderSize + InfoHeaderSize;

  bytes.resize(offset + dataSize);
  HeaderWriter header(bytes.data());
  header.Word(0x4D42);  // "BM"
  header.Dword(offset + dataSize);
  header.Word(0);
  header.Word(0);
  header.Dword(offset);
  header.Dword(InfoHeaderSize);
  header.Dword(std::uint32_t(width));
  header.Dword(std::uint32_t(height));  // positive: bottom-up rows
  header.Word(1);                       // planes
  header.Word(BytesPerPixel * 8);
  header.Dword(0);  // no compression
  header.Dword(dataSize);
  header.Dword(0);  // horizontal resolution
  header.Dword(0);  // vertical resolution
  header.Dword(0);  // colours used
  header.Dword(0);  // important colours

  // Each pixel as blue, green, red and a zero byte, as Windows writes it: on this
  // little-endian machine, the pixel's own bytes with the alpha byte cleared.
  static_assert(Q_BYTE_ORDER == Q_LITTLE_ENDIAN);
  char* out = bytes.data() + offset;
  for (int y = height - 1; y >= 0; --y, out += rowSize) {
    const auto* source = reinterpret_cast<const QRgb*>(pixels.constScanLine(y));
    for (int x = 0; x < width; ++x) {
      const std::uint32_t pixel = source[x] & RgbMask;
      std::memcpy(out + x * BytesPerPixel, &pixel, BytesPerPixel);
    }
  }
}

}  // namespace

void WriteBitmapFile(const QString& path, const QImage& picture) {
  // One buffer for every file: fresh memory of its size costs more than filling it.
  static QByteArray bytes;
  EncodeBitmap(picture, bytes);
  WriteFileAtomically(path, bytes);
}
