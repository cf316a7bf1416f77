#pragma once

#include <QTableWidget>

struct FigureTable;

// One table of figures, compact and read-only: its heads above (when it has them), the
// labels on the left, the numbers aligned right, without scroll bars, exactly as high as
// its rows.
class FigureTableView : public QTableWidget {
 public:
  // name: the object name, which tells the tables apart.
  FigureTableView(const QString& name, QWidget* parent);

  void Show(const FigureTable& table);

 protected:
  void resizeEvent(QResizeEvent* event) override;

 private:
  // Gives the number columns the same width where they all fit so, the labels what they
  // need.
  void FitColumns();
};
