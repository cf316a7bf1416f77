#pragma once

#include <QDialog>
#include <QFuture>
#include <QString>
#include <optional>

#include "backup/record_restore.h"

class DesktopServices;
class QLabel;
class QPlainTextEdit;
class QPushButton;
class QTreeWidget;
class QTreeWidgetItem;

// The backups of the record: the archives of its backups folder, newest first, each with
// the time it was made and the days it holds; a button that makes one now; and the restore
// of the chosen archive, which shows what it would add and change before the user asks for
// it, and asks again before it writes. The window that opens it has written its open day
// first, and reads the record again when it is told restored().
class BackupDialog : public QDialog {
  Q_OBJECT
 public:
  // dataFolder ends with "/".
  BackupDialog(QString dataFolder, DesktopServices& desktop, QWidget* parent = nullptr);
  ~BackupDialog() override;

  void MakeBackupClick();
  void RestoreClick();

  QTreeWidget* archives() const { return archives_; }
  QPlainTextEdit* plan() const { return plan_; }
  QLabel* status() const { return status_; }
  QPushButton* makeButton() const { return makeButton_; }
  QPushButton* restoreButton() const { return restoreButton_; }

 signals:
  // Files of the record were restored.
  void restored();

 private:
  // Lists the archives and chooses the one at path, or the newest. Their days are counted
  // in a worker thread and shown as they come: each archive is read whole for it.
  void ShowArchives(const QString& path = {});
  // Shows what restoring the chosen archive would do.
  void ShowPlan();
  // The row of the archive at path; nullptr when none.
  QTreeWidgetItem* ItemOf(const QString& path) const;

  QString dataFolder_;
  QString folder_;  // of the backups
  DesktopServices& desktop_;
  QTreeWidget* archives_;
  QPlainTextEdit* plan_;
  QLabel* status_;
  QPushButton* makeButton_;
  QPushButton* restoreButton_;
  std::optional<RestorePlan> shownPlan_;  // of the chosen archive, when it can be restored
  QFuture<QString> counting_;             // the days column's texts
};
