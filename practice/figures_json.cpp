/*
 * Builds the JSON text of a period's figures by hand. Small writers turn numbers, dates, tallies
 * and positions into finished JSON fragments, and JsonObject and Array join these with separators,
 * so nested objects are simply composed first and added as values. The order of the Add calls is
 * the order of the keys in the output.
 */
#include "practice/figures_json.h"

#include <QDate>

namespace {

// A JSON object written key by key, in the order given. QJsonObject would sort the keys.
class JsonObject {
 public:
  // value goes in as it stands, neither quoted nor escaped, so it must already be valid JSON; Date
  // brings its own quotes.
  JsonObject& Add(const char* key, const QByteArray& value) {
    // The first key also opens the object: adding x as 1 and then y as 2 gives {"x": 1, "y": 2}.
    text_ += text_.isEmpty() ? "{\"" : ", \"";
    text_ += key;
    text_ += "\": ";
    text_ += value;
    return *this;
  }
  // The closing brace goes on a copy, so text_ stays open. At least one Add must come first,
  // because only Add writes the opening brace.
  QByteArray Text() const { return text_ + '}'; }

 private:
  QByteArray text_;
};

const QByteArray Null = "null";

QByteArray Number(int value) { return QByteArray::number(value); }

// The 'f' format keeps exponents out: 12.34 becomes 12.3, and 5 becomes 5.0.
QByteArray Real(double value) { return QByteArray::number(value, 'f', 1); }

QByteArray Date(QDate date) {
  return date.isValid() ? '"' + date.toString(Qt::ISODate).toLatin1() + '"' : Null;
}

template <typename Values, typename Write>
QByteArray Array(const Values& values, Write write) {
  QByteArray text = "[";
  // A size above 1 means an element already follows the bracket, so a comma is due; an empty list
  // gives [].
  for (const auto& value : values) text += (text.size() > 1 ? ", " : "") + write(value);
  return text + ']';
}

QByteArray Tally(const HitTally& tally) {
  return JsonObject()
      .Add("arrows", Number(tally.arrows))
      .Add("hits", Number(tally.hits))
      .Add("rate", Number(tally.rate()))
      .Text();
}

QByteArray Positions(const PositionFigures& positions) {
  const bool any = positions.count > 0;
  // Without positions the distances are written as null, so a reader can tell "nothing measured"
  // from a true 0.0. The clock is tested on its own, since it can be absent even when positions
  // exist.
  const auto distance = [any](double pixels) { return any ? Real(pixels) : Null; };
  return JsonObject()
      .Add("count", Number(positions.count))
      .Add("centre", any ? JsonObject()
                               .Add("x", Real(positions.centre.x()))
                               .Add("y", Real(positions.centre.y()))
                               .Text()
                         : Null)
      .Add("offset_px", distance(positions.offset))
      .Add("offset_cm", distance(PositionFigures::Cm(positions.offset)))
      .Add("clock", positions.clock ? Number(*positions.clock) : Null)
      .Add("spread_px", distance(positions.spread))
      .Add("spread_cm", distance(PositionFigures::Cm(positions.spread)))
      .Text();
}

}  // namespace

QByteArray FiguresJson(const PeriodFigures& figures, int skippedFiles) {
  return JsonObject()
      .Add("from", Date(figures.first))
      .Add("to", Date(figures.last))
      .Add("days", Number(figures.practiceDays))
      .Add("arrows", Number(figures.results.arrows))
      .Add("hits", Number(figures.results.hits))
      .Add("misses", Number(figures.results.misses()))
      .Add("faults", Number(figures.results.faults))
      .Add("rate", Number(figures.results.rate()))
      .Add("by_arrow", Array(figures.byArrow, Tally))
      .Add("rounds", Number(figures.rounds()))
      .Add("rounds_by_hits", Array(figures.roundsByHits, Number))
      .Add("all_hit_rounds", Number(figures.allHitRounds()))
      .Add("longest_run", JsonObject()
                              .Add("hits", Number(figures.longestRun.hits))
                              .Add("date", Date(figures.longestRun.date))
                              .Text())
      .Add("positions", Positions(figures.positions.all))
      .Add("skipped_files", Number(skippedFiles))
      .Text();
}
