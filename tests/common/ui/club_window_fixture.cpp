/*
 * Sets up a club on disk first and then opens the window on it. Start() reads the members back
 * from the folder, so Member() calls must come before it, and at least one is needed because the
 * window opens on members[0]. Days written by Member() fall in 2026.
 */
#include "common/ui/club_window_fixture.h"

#include <QDir>
#include <QTest>

#include "common/files.h"
#include "common/recorded_days.h"
#include "practice/day_files.h"
#include "ui/club_room.h"
#include "ui/main_windows.h"

ClubWindowFixture::ClubWindowFixture(QDate today) : window(today) {}

void ClubWindowFixture::Member(const QString& name,
                               const std::vector<std::pair<int, QString>>& days, int month) {
  QDir().mkpath(memberFolder(name));
  for (const auto& [day, results] : days)
    WriteWholeFile(DayFilePath(memberFolder(name), QDate(2026, month, day)),
                   HandMadeDay(results).File());
}

void ClubWindowFixture::Start() {
  members = ReadClubMembers(club.path() + u'/');
  MainWindows windows = MakeMainWindows(window.applicationFolder(), window.today, window.desktop,
                                        members[0].dataFolder);
  window.settings = std::move(windows.settings);
  window.form = std::move(windows.form);
  // On failure QVERIFY returns from Start() at once, leaving room null and the window not shown.
  QVERIFY(window.form->FormCreate());
  room = new ClubRoom(*window.form, window.desktop, club.path() + u'/', members, 0, window.today);
  window.form->show();
}
