#pragma once

#include <QDate>
#include <QString>
#include <QTemporaryDir>
#include <utility>
#include <vector>

#include "common/ui/window_fixture.h"
#include "practice/club_members.h"

class ClubRoom;

// A club folder of members' data folders, and a main window on it as `kazenoki --club`
// makes it: on the first member's record, with the member chooser and the 部 tab.
class ClubWindowFixture {
 public:
  explicit ClubWindowFixture(QDate today = QDate(2026, 12, 15));

  // Makes member's folder with day files: results ("○×") on each day of month.
  void Member(const QString& name, const std::vector<std::pair<int, QString>>& days = {},
              int month = 12);
  // Builds the window on the members made, runs its start-up and shows it.
  void Start();
  // A member's data folder, ending with "/".
  QString memberFolder(const QString& name) const { return club.path() + u'/' + name + u'/'; }

  QTemporaryDir club;
  WindowFixture window;
  std::vector<ClubMember> members;
  ClubRoom* room = nullptr;
};
