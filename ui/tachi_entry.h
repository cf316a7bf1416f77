#pragma once

#include <QDate>
#include <QWidget>
#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "practice/club_members.h"
#include "practice/tachi.h"

class DesktopServices;
class QComboBox;
class QLabel;
class QPushButton;

// One 立 for up to five archers of the club: 大前, 二的, 中, 落前 and 落, the club's first
// five members who practise unless changed for the day, four arrows each. The grid's keys
// (1 or O ○, 2 or X ×, 3 or S 失, 0 not entered; Backspace goes back) fill the 立 in
// shooting order: each archer's first arrow, then each one's second, and so on. 書き込む
// writes it as the next round of each archer's day (WriteTachi) and clears it for the next
// 立; 取り消す takes the last 立 written back out of the files.
class TachiEntry : public QWidget {
  Q_OBJECT
 public:
  static constexpr int Places = 5;

  // takeOpenRecord: before each write, writes the window's open day and gives the data
  // folder the window holds; nullopt when the day could not be written (it said why).
  TachiEntry(std::vector<ClubMember> members, QDate date, DesktopServices& desktop,
             std::function<std::optional<QString>()> takeOpenRecord, QWidget* parent = nullptr);

  // The member at each place, by index in the club's order; -1 for an empty place.
  void SetArcher(int place, int member);

 signals:
  // A 立 was written or taken back: these members' days of date changed.
  void tachiChanged(const std::vector<int>& members, QDate date);

 protected:
  void keyPressEvent(QKeyEvent* event) override;

 private:
  // The places with an archer, in 立順.
  std::vector<int> FilledPlaces() const;
  void Enter(std::int32_t result);
  void ShowResults();
  void WriteClick();
  void UndoClick();

  std::vector<ClubMember> members_;
  QDate date_;
  DesktopServices& desktop_;
  std::function<std::optional<QString>()> takeOpenRecord_;
  std::array<QComboBox*, Places> archers_;
  std::array<std::array<QLabel*, ArrowsPerRound>, Places> cells_;
  std::array<std::array<std::int32_t, ArrowsPerRound>, Places> results_{};
  int next_ = 0;  // the next arrow to enter, in shooting order among the filled places
  QPushButton* writeButton_;
  QPushButton* undoButton_;
  std::vector<WrittenTachi> written_;  // the 立 written, last last
};
