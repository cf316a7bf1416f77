#include "practice/shift_jis.h"

#include <iconv.h>

#include <QList>
#include <algorithm>
#include <array>
#include <cerrno>
#include <cstring>
#include <memory>
#include <optional>
#include <vector>

namespace {

constexpr char16_t RawByteBase = 0xDC00;

// One conversion descriptor per direction, opened once. glibc's "CP932" is the
// Windows code page; its "SHIFT_JIS" is strict JIS and must not be used.
class Converter {
 public:
  Converter(const char* to, const char* from) : cd_(iconv_open(to, from)) {}
  ~Converter() { iconv_close(cd_); }
  Converter(const Converter&) = delete;
  Converter& operator=(const Converter&) = delete;

  // Converts as much of [in, in + inSize) as it can; returns the bytes written.
  size_t Convert(const char* in, size_t& inSize, char* out, size_t outSize, int& error) {
    iconv(cd_, nullptr, nullptr, nullptr, nullptr);
    char* inPtr = const_cast<char*>(in);
    char* outPtr = out;
    size_t outLeft = outSize;
    error = iconv(cd_, &inPtr, &inSize, &outPtr, &outLeft) == static_cast<size_t>(-1) ? errno : 0;
    return outSize - outLeft;
  }

 private:
  iconv_t cd_;
};

Converter& Encoder() {
  thread_local Converter encoder("CP932", "UTF-16LE");
  return encoder;
}

// Decoding goes through a table: a day is opened on every calendar click, and iconv's
// per-character cost dominated loading. The table is filled from glibc's CP932 on first
// use, one row of trail bytes per lead byte as text needs it, so it decodes as iconv does
// (but for the second codes of KeepFirstCodes).
class DecodeTable {
 public:
  // Bytes below 0x80 are ASCII, which the decoder copies without asking the table.
  DecodeTable() : converter_("UTF-16LE", "CP932") {
    for (int b = 0x80; b < 256; ++b) {
      const char byte = char(b);
      int error = 0;
      single_[b] = Convert(&byte, 1, error);
      lead_[b] = error == EINVAL;
    }
  }

  // The character of a lone byte from 0x80 on, or NoCharacter.
  char16_t Single(unsigned char b) const { return single_[b]; }
  bool IsLead(unsigned char b) const { return lead_[b]; }
  // The character of a lead and trail byte pair, or NoCharacter.
  char16_t Pair(unsigned char lead, unsigned char trail) {
    auto& row = rows_[lead];
    if (!row) row = DecodeRow(lead);
    return (*row)[trail];
  }

  static constexpr char16_t NoCharacter = 0xFFFF;  // a noncharacter: never decoded

 private:
  char16_t Convert(const char* bytes, size_t size, int& error) {
    char16_t out[2];
    size_t left = size;
    const size_t written =
        converter_.Convert(bytes, left, reinterpret_cast<char*>(out), sizeof out, error);
    return error == 0 && left == 0 && written == 2 ? out[0] : NoCharacter;
  }

  // Every pair of a lead byte, in as few conversions as the row's gaps allow: a pair at a
  // time cost hundreds of conversions a row, and the first comment of a start fills a row
  // for each lead byte it holds. Code page 932's trail bytes are 0x40 to 0x7E and 0x80 to
  // 0xFC; iconv converts the row's pairs one after another until it refuses one, and goes
  // on after it.
  using Row = std::array<char16_t, 256>;
  std::unique_ptr<Row> DecodeRow(unsigned char lead) {
    auto row = std::make_unique<Row>();
    row->fill(NoCharacter);
    std::vector<unsigned char> trails;
    for (int t = 0x40; t <= 0xFC; ++t)
      if (t != 0x7F) trails.push_back(static_cast<unsigned char>(t));
    QByteArray pairs;
    for (const unsigned char t : trails) pairs.append(char(lead)).append(char(t));
    std::vector<char16_t> out(trails.size());
    size_t first = 0;
    while (first < trails.size()) {
      const size_t size = (trails.size() - first) * 2;
      size_t left = size;
      int error = 0;
      const size_t written = converter_.Convert(pairs.constData() + first * 2, left,
                                                reinterpret_cast<char*>(out.data()),
                                                out.size() * sizeof(char16_t), error);
      const size_t consumed = size - left;
      if (consumed % 2 != 0 || written != consumed) return DecodeRowPairByPair(lead);
      for (size_t i = 0; i < consumed / 2; ++i) (*row)[trails[first + i]] = out[i];
      first += consumed / 2 + 1;  // past the pair that iconv refused, if any
      if (error == 0) break;
    }
    KeepFirstCodes(lead, *row);
    return row;
  }

  // The same, a pair at a time, should iconv ever turn a pair into other than one character.
  std::unique_ptr<Row> DecodeRowPairByPair(unsigned char lead) {
    auto row = std::make_unique<Row>();
    for (int t = 0; t < 256; ++t) {
      const char pair[2] = {char(lead), char(t)};
      int error = 0;
      (*row)[t] = Convert(pair, 2, error);
    }
    KeepFirstCodes(lead, *row);
    return row;
  }

  // Some characters have a second code (the NEC and IBM extension rows hold several twice).
  // Windows writes only the first; the second stays raw bytes, so that a save gives back
  // every byte the user did not edit. The row's characters are encoded back in one
  // conversion; each must give its own pair.
  static void KeepFirstCodes(unsigned char lead, Row& row) {
    std::vector<char16_t> characters;
    std::vector<unsigned char> trails;
    for (int t = 0; t < 256; ++t)
      if (row[t] != NoCharacter) {
        characters.push_back(row[t]);
        trails.push_back(static_cast<unsigned char>(t));
      }
    QByteArray encoded(qsizetype(characters.size()) * 2 + 2, Qt::Uninitialized);
    size_t left = characters.size() * sizeof(char16_t);
    int error = 0;
    const size_t written = Encoder().Convert(reinterpret_cast<const char*>(characters.data()), left,
                                             encoded.data(), size_t(encoded.size()), error);
    if (error != 0 || left != 0 || written != characters.size() * 2) {
      for (size_t i = 0; i < characters.size(); ++i) {
        const char pair[2] = {char(lead), char(trails[i])};
        if (!EncodesBackTo(characters[i], pair)) row[trails[i]] = NoCharacter;
      }
      return;
    }
    for (size_t i = 0; i < characters.size(); ++i)
      if (encoded[qsizetype(2 * i)] != char(lead) ||
          encoded[qsizetype(2 * i + 1)] != char(trails[i]))
        row[trails[i]] = NoCharacter;
  }

  static bool EncodesBackTo(char16_t c, const char (&pair)[2]) {
    char out[4];
    size_t inSize = sizeof c;
    int error = 0;
    const size_t written =
        Encoder().Convert(reinterpret_cast<const char*>(&c), inSize, out, sizeof out, error);
    return error == 0 && written == 2 && out[0] == pair[0] && out[1] == pair[1];
  }

  Converter converter_;
  std::array<char16_t, 256> single_{};
  std::array<bool, 256> lead_{};
  std::array<std::unique_ptr<Row>, 256> rows_;
};

// glibc gives ¥ (U+00A5) and ‾ (U+203E) the codes of \ and ~, which read back as those:
// they have no code of their own.
bool ReadsBackAsAnother(char16_t c) { return c == u'\u00A5' || c == u'\u203E'; }

// Encodes with iconv in as few calls as possible; at a character iconv refuses, a
// raw-byte stand-in becomes its byte again and anything else goes to onUnencodable.
template <typename OnUnencodable>
QByteArray Encode(QStringView text, OnUnencodable onUnencodable) {
  QByteArray bytes(text.size() * 2 + 16, Qt::Uninitialized);  // at most two bytes a unit
  qsizetype written = 0;
  const char* in = reinterpret_cast<const char*>(text.utf16());
  size_t inLeft = size_t(text.size()) * 2;
  while (inLeft > 0) {
    const auto* rest = reinterpret_cast<const char16_t*>(in);
    const size_t clean =
        size_t(std::find_if(rest, rest + inLeft / 2, ReadsBackAsAnother) - rest) * 2;
    int error = EILSEQ;  // where the text begins with such a character
    if (clean > 0) {
      size_t left = clean;
      written += qsizetype(Encoder().Convert(in, left, bytes.data() + written,
                                             size_t(bytes.size() - written), error));
      in += clean - left;
      inLeft -= clean - left;
      if (error == 0) continue;
    }
    if (error == E2BIG) {
      bytes.resize(bytes.size() * 2);
      continue;
    }
    const char16_t c = *reinterpret_cast<const char16_t*>(in);
    const size_t units = QChar::isHighSurrogate(c) && inLeft >= 4 ? 2 : 1;
    if (c >= RawByteBase && c <= RawByteBase + 0xFF) {
      bytes[written++] = char(c - RawByteBase);
    } else {
      const QByteArray replacement = onUnencodable(
          units == 2 ? QChar::surrogateToUcs4(c, reinterpret_cast<const char16_t*>(in)[1]) : c);
      if (bytes.size() - written < replacement.size() + 2 * qsizetype(inLeft))
        bytes.resize(written + replacement.size() + 2 * qsizetype(inLeft) + 16);
      memcpy(bytes.data() + written, replacement.constData(), size_t(replacement.size()));
      written += replacement.size();
    }
    in += units * 2;
    inLeft -= units * 2;
  }
  bytes.truncate(written);
  return bytes;
}

}  // namespace

QString DecodeShiftJis(QByteArrayView bytes) {
  thread_local DecodeTable table;
  QString text(bytes.size(), Qt::Uninitialized);  // never more characters than bytes
  QChar* out = text.data();
  const auto* in = reinterpret_cast<const unsigned char*>(bytes.data());
  const auto* end = in + bytes.size();
  while (in < end) {
    const unsigned char b = *in;
    if (b < 0x80) {
      *out++ = QChar(char16_t(b));
      ++in;
      continue;
    }
    if (table.IsLead(b) && in + 1 < end) {
      const char16_t c = table.Pair(b, in[1]);
      if (c != DecodeTable::NoCharacter) {
        *out++ = QChar(c);
        in += 2;
        continue;
      }
    }
    const char16_t c = table.Single(b);
    *out++ = QChar(c != DecodeTable::NoCharacter ? c : char16_t(RawByteBase + b));
    ++in;
  }
  text.truncate(out - text.constData());
  return text;
}

QByteArray EncodeShiftJis(QStringView text) {
  return Encode(text,
                [](char32_t character) -> QByteArray { throw UnencodableCharacter(character); });
}

QByteArray EncodeShiftJisWithReferences(QStringView text) {
  return Encode(
      text, [](char32_t character) { return "&#" + QByteArray::number(uint(character)) + ';'; });
}
