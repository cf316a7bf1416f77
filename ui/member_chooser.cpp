/*
 * Lists a club's members beside the main window and switches the window's data folder when another
 * row becomes current. Both a selection by the user and a call of Choose end in Pick, which
 * changes opened_ only once the folder has opened and otherwise puts the selection back. The
 * opened member's count for today is taken from the day held in the window, the others' from
 * MemberDayTally.
 */
#include "ui/member_chooser.h"

#include <QCoreApplication>
#include <QHeaderView>
#include <QSignalBlocker>

#include "practice/day_statistics.h"
#include "ui/form1.h"
#include "ui/recent_club.h"

namespace {

constexpr int Width = 150;
constexpr int Margin = 8;

// Moves the window's controls right by the chooser's room and gives the chooser the left.
void MakeRoomOnTheLeft(QWidget& window, QWidget& chooser) {
  // Only direct children are moved, as nested controls travel with their parent.
  for (QWidget* control : window.findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
    if (control != &chooser) control->move(control->pos() + QPoint(Width, 0));
  window.setFixedSize(window.width() + Width, window.height());
  // The chooser starts at x 8 and is 142 wide, so it ends at 150, where a control that stood at x
  // 0 now begins.
  chooser.setGeometry(Margin, Margin, Width - Margin, window.height() - 2 * Margin);
}

}  // namespace

MemberChooser::MemberChooser(TForm1& form, QString clubFolder, std::vector<ClubMember> members,
                             int opened, QDate today)
    : QTreeWidget(&form),
      form_(form),
      clubFolder_(std::move(clubFolder)),
      members_(std::move(members)),
      opened_(opened),
      today_(today) {
  setObjectName(QStringLiteral("MemberChooser"));
  setColumnCount(2);
  setHeaderLabels({QCoreApplication::translate("MemberChooser", "部員"),
                   QCoreApplication::translate("MemberChooser", "今日")});
  setRootIsDecorated(false);
  setUniformRowHeights(true);
  header()->setStretchLastSection(false);
  header()->setSectionResizeMode(0, QHeaderView::Stretch);
  header()->setSectionResizeMode(1, QHeaderView::ResizeToContents);
  for (const ClubMember& member : members_) {
    auto* row = new QTreeWidgetItem(this, {member.name, QString()});
    row->setTextAlignment(1, Qt::AlignRight | Qt::AlignVCenter);
    row->setToolTip(0, member.dataFolder);
    // The name is only greyed: Pick does not look at active, so the row can still be chosen.
    if (!member.active) row->setForeground(0, palette().brush(QPalette::Disabled, QPalette::Text));
  }
  ShowTodaysArrows();
  setCurrentItem(topLevelItem(opened_));
  MakeRoomOnTheLeft(form, *this);

  connect(this, &QTreeWidget::currentItemChanged, this,
          [this](QTreeWidgetItem* item) { Pick(indexOfTopLevelItem(item)); });
  connect(form.TabSheet1, &HitGridPage::redrawn, this, &MemberChooser::ShowOpenDayArrows);
}

bool MemberChooser::Choose(int member) {
  setCurrentItem(topLevelItem(member));
  // The selection signal runs Pick before setCurrentItem returns, so opened_ already tells whether
  // the switch worked; choosing the member already open gives true as well.
  return opened_ == member;
}

void MemberChooser::Pick(int member) {
  // The index is -1 when the tree has no current item.
  if (member < 0 || member == opened_) return;
  if (!form_.OpenDataFolder(members_[member].dataFolder)) {
    const QSignalBlocker quiet(this);
    setCurrentItem(topLevelItem(opened_));
    return;
  }
  // The member left has written what the window held.
  ShowArrows(opened_, MemberDayTally(members_[opened_], today_).arrows);
  // Changed between the two updates, because ShowOpenDayArrows writes to the row of opened_, which
  // must be the new member's by then.
  opened_ = member;
  ShowOpenDayArrows();
  RecentClub::Remember(clubFolder_, members_[member].folderName);
  emit memberOpened(member);
}

void MemberChooser::ShowTodaysArrows() {
  for (int m = 0; m < int(members_.size()); ++m)
    if (m != opened_) ShowArrows(m, MemberDayTally(members_[m], today_).arrows);
  ShowOpenDayArrows();
}

void MemberChooser::ShowOpenDayArrows() {
  // On another date the cell keeps the text it had.
  if (form_.openDay().date() != today_) return;  // today's file says it
  ShowArrows(opened_, CountDayStatistics(form_.openDay().record().Hit).arrows);
}

void MemberChooser::ShowArrows(int member, int arrows) {
  // A count of 12 shows as 12本, while 0 leaves the cell blank.
  topLevelItem(member)->setText(
      1, arrows > 0 ? QCoreApplication::translate("MemberChooser", "%1本").arg(arrows) : QString());
}
