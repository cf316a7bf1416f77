/*
 * Fills a table with text cells, fixes its height to the content and divides its width among the
 * columns. Show does all three in that order, and resizeEvent repeats the last through FitColumns.
 * With the scroll bars off, columns wider than the viewport are cut off.
 */
#include "ui/figure_table_view.h"

#include <QHeaderView>
#include <algorithm>
#include <numeric>
#include <vector>

#include "report/figure_tables.h"

namespace {

constexpr int RowHeight = 16;
constexpr Qt::Alignment LabelAlignment = Qt::AlignLeft | Qt::AlignVCenter;
constexpr Qt::Alignment NumberAlignment = Qt::AlignRight | Qt::AlignVCenter;

}  // namespace

FigureTableView::FigureTableView(const QString& name, QWidget* parent) : QTableWidget(parent) {
  setObjectName(name);
  setEditTriggers(NoEditTriggers);
  setSelectionMode(NoSelection);
  setFocusPolicy(Qt::NoFocus);
  setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  setShowGrid(false);
  setAlternatingRowColors(true);
  setWordWrap(false);
  verticalHeader()->hide();
  verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
  verticalHeader()->setDefaultSectionSize(RowHeight);
  verticalHeader()->setMinimumSectionSize(RowHeight);
  horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
  horizontalHeader()->setDefaultAlignment(NumberAlignment);
  horizontalHeader()->setHighlightSections(false);
  horizontalHeader()->setSectionsClickable(false);
}

void FigureTableView::Show(const FigureTable& table) {
  // The first row sets the column count: shorter rows end in empty cells, longer ones lose their
  // surplus.
  const int columns = table.rows.isEmpty() ? int(table.heads.size()) : int(table.rows[0].size());
  setColumnCount(columns);
  setRowCount(int(table.rows.size()));
  setHorizontalHeaderLabels(table.heads);
  horizontalHeader()->setVisible(!table.heads.isEmpty());
  for (int row = 0; row < rowCount(); ++row) {
    for (int column = 0; column < columns; ++column) {
      auto* cell = new QTableWidgetItem(table.rows[row].value(column));
      cell->setTextAlignment(column == 0 ? LabelAlignment : NumberAlignment);
      setItem(row, column, cell);
    }
  }
  // With a 20-pixel head, five rows and a 1-pixel frame, the height is 20 + 80 + 2 = 102.
  const int heads = table.heads.isEmpty() ? 0 : horizontalHeader()->sizeHint().height();
  setFixedHeight(heads + verticalHeader()->length() + 2 * frameWidth());
  // New texts alone bring no resize event.
  FitColumns();
}

void FigureTableView::resizeEvent(QResizeEvent* event) {
  QTableWidget::resizeEvent(event);
  FitColumns();
}

void FigureTableView::FitColumns() {
  const int columns = columnCount();
  if (columns == 0) return;
  std::vector<int> needs(size_t(columns), 0);
  for (int column = 0; column < columns; ++column) {
    needs[column] =
        std::max(sizeHintForColumn(column),
                 horizontalHeader()->isHidden() ? 0 : horizontalHeader()->sectionSizeHint(column));
  }
  const int numbers = columns - 1;
  const int room = viewport()->width() - needs[0];
  const int widest = numbers > 0 ? *std::max_element(needs.begin() + 1, needs.end()) : 0;
  int spare = room - std::accumulate(needs.begin() + 1, needs.end(), 0);
  setColumnWidth(0, needs[0] + (numbers == 0 ? std::max(0, room) : 0));
  for (int column = 1; column < columns; ++column) {
    if (widest * numbers <= room) {
      // The first columns take the remainder: room 152 for three gives 51, 51 and 50.
      setColumnWidth(column, room / numbers + (column <= room % numbers ? 1 : 0));
    } else {
      // Each column gets its need plus an equal part of the spare still left, so rounding loses no
      // pixel: needs 60, 20, 20 in room 150 leave 50, shared as 16, 17, 17. A negative spare adds
      // nothing.
      const int share = std::max(0, spare) / (columns - column);
      setColumnWidth(column, needs[column] + share);
      spare -= share;
    }
  }
}
