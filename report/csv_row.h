#pragma once

#include <QString>
#include <QStringList>

// A row of a CSV table, its fields each written as spreadsheets need it: a number as it is,
// a text quoted where it must be and kept from being taken for a formula.
class CsvRow {
 public:
  CsvRow& operator<<(const QString& text) {
    fields_.append(Quoted(Inert(text)));
    return *this;
  }
  // A number, negative or not, is no formula and needs no quotes.
  CsvRow& operator<<(int number) {
    fields_.append(QString::number(number));
    return *this;
  }
  QString Text() const { return fields_.join(u',') + QStringLiteral("\r\n"); }

 private:
  // A text that a spreadsheet would take for a formula (=HYPERLINK(…), @SUM(…), +1+1,
  // -2+3) gets a leading apostrophe, which keeps it text: one that begins with =, +, @, a
  // tab or a CR, or with - followed by a digit, (, =, +, @ or a letter. "- 会を長く" and
  // "−" stay as they are.
  static QString Inert(const QString& text) {
    const QChar first = text.isEmpty() ? QChar() : text[0];
    const QChar second = text.size() < 2 ? QChar() : text[1];
    const bool formula = QStringView(u"=+@\t\r").contains(first) ||
                         (first == u'-' && (second.isDigit() || second.isLetter() ||
                                            QStringView(u"(=+@").contains(second)));
    return formula ? u'\'' + text : text;
  }

  static QString Quoted(QString text) {
    if (!text.contains(u',') && !text.contains(u'"') && !text.contains(u'\r') &&
        !text.contains(u'\n'))
      return text;
    return u'"' + text.replace(u'"', QStringLiteral("\"\"")) + u'"';
  }

  QStringList fields_;
};
