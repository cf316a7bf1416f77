#pragma once

#include <QImage>
#include <QPoint>
#include <QWidget>

#include "practice/day_record.h"
#include "ui/arrow_list.h"

class OpenDay;
class PictureView;
class QCheckBox;
class QFrame;
class QLabel;

// The hit-position page: where each arrow of the open day struck, clicked onto a picture of
// the target. The arrow list selects the arrow that a click places; the show box shows or
// hides its mark, the continuous insert box moves on to the next arrow after each click,
// and the numbers box draws the marks as arrow numbers instead of dots.
class HitPositionPage : public QWidget {
  Q_OBJECT
 public:
  // Arrow 1 is selected.
  explicit HitPositionPage(OpenDay& day, QWidget* parent = nullptr);

  // Draws the target with the day's shown positions (when the picture is next shown or
  // read), and the selected arrow's result under it.
  void RedrawPointImage();
  void PointImageClick(QPoint position);
  void ListBoxClick();
  void CheckBoxClick();
  void CheckBox1Click();

  // As a day that was just opened is shown: the numbers box unticked, arrow 1 selected and
  // the show box ticked as its flag says, each box's handler running as a change of the box
  // runs it. The continuous insert box stays as the archer set it, for every day.
  // Does not redraw.
  void ShowOpenedDay();
  // Shows a position that was undone or redone: the arrow selected and the show box ticked
  // or not, without touching any arrow's flag.
  void ShowChangedPosition(int selectedArrow, bool showBoxTicked);

  ArrowList* const ListBox;
  QFrame* const Bevel3;
  PictureView* const PointImage;
  QLabel* const HittingLabel;
  QCheckBox* const CheckBox;
  QCheckBox* const CheckBox2;
  QCheckBox* const CheckBox1;

 signals:
  // The user placed the arrow: its position was before, and the selection went on to
  // selectedAfter with the show box ticked.
  void positionEntered(int arrow, ArrowPosition before, int selectedAfter);

 private:
  // Selects an arrow in the list without running ListBoxClick.
  void SelectArrow(int index);
  void DrawPointImage(QImage& picture);

  OpenDay& day_;
  // The pristine target that every redraw of PointImage starts from; never drawn on. Drawn
  // when the page's picture is first needed.
  QImage BufferImage;
};
