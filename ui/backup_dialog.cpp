/*
 * Lists the backup archives, previews what restoring the chosen one would write, and carries out
 * backups and restores. ShowArchives rebuilds the list, chooses a row and ends in ShowPlan, which
 * also runs whenever the user moves to another row. shownPlan_ links preview and action: it is set
 * just when the preview found something to write, and it both enables the restore button and is
 * what RestoreClick carries out. Each archive's path travels in its row's user data, since the
 * visible time is not a key.
 */
#include "ui/backup_dialog.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFutureWatcher>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <QtConcurrent/QtConcurrentMap>
#include <utility>

#include "backup/backup_folder.h"
#include "backup/record_backup.h"
#include "practice/file_error.h"
#include "ui/desktop_services.h"
#include "ui/restore_plan_text.h"

namespace {

// Stops at the minute, so two backups made within one minute look alike in the list; their paths
// still tell them apart.
const QString TimeFormat = QStringLiteral("yyyy/MM/dd HH:mm");

// The wait cursor while reading or writing a whole record.
struct Busy {
  // Qt keeps override cursors on a stack, so a Busy inside another, as when ShowArchives calls
  // ShowPlan, is harmless: the wait cursor stays until the outermost one ends.
  Busy() { QApplication::setOverrideCursor(Qt::WaitCursor); }
  ~Busy() { QApplication::restoreOverrideCursor(); }
};

QString DaysText(const QString& archive) {
  // The seekable reader takes some 80 ms for an archive of ten years: not for the window's
  // thread, with two dozen archives to count.
  try {
    return QCoreApplication::translate("BackupDialog", "%1日").arg(DaysInArchive(archive));
  } catch (const FileError&) {
    // An archive that cannot be read keeps its row with this text in place of a count, so one bad
    // file does not stop the listing.
    return QCoreApplication::translate("BackupDialog", "読めません");
  }
}

}  // namespace

// folder_ is worked out from the member dataFolder_, not from the parameter, which has been moved
// from by then. This needs dataFolder_ to stay declared before folder_.
BackupDialog::BackupDialog(QString dataFolder, DesktopServices& desktop, QWidget* parent)
    : QDialog(parent),
      dataFolder_(std::move(dataFolder)),
      folder_(BackupFolder(dataFolder_)),
      desktop_(desktop) {
  setWindowTitle(QCoreApplication::translate("BackupDialog", "バックアップ"));
  auto* about =
      new QLabel(QCoreApplication::translate(
                     "BackupDialog",
                     "カゼノキは毎日最初の起動時に記録をバックアップし、直近の7日分、5週分、"
                     "12か月分を残します。\n保存先：%1")
                     .arg(QDir::toNativeSeparators(folder_)),
                 this);
  about->setWordWrap(true);
  about->setTextInteractionFlags(Qt::TextSelectableByMouse);

  archives_ = new QTreeWidget(this);
  archives_->setHeaderLabels({QCoreApplication::translate("BackupDialog", "作成日時"),
                              QCoreApplication::translate("BackupDialog", "日数")});
  archives_->setRootIsDecorated(false);
  archives_->header()->setSectionResizeMode(0, QHeaderView::Stretch);
  archives_->header()->setStretchLastSection(false);
  plan_ = new QPlainTextEdit(this);
  plan_->setReadOnly(true);
  status_ = new QLabel(this);
  status_->setWordWrap(true);

  makeButton_ =
      new QPushButton(QCoreApplication::translate("BackupDialog", "今すぐバックアップ"), this);
  restoreButton_ = new QPushButton(QCoreApplication::translate("BackupDialog", "復元…"), this);
  auto* closeButton = new QPushButton(QCoreApplication::translate("BackupDialog", "閉じる"), this);
  // Push buttons in a dialog take Enter by default; these two write files, so they must be pressed
  // on purpose.
  for (QPushButton* button : {makeButton_, restoreButton_}) button->setAutoDefault(false);
  connect(makeButton_, &QPushButton::clicked, this, &BackupDialog::MakeBackupClick);
  connect(restoreButton_, &QPushButton::clicked, this, &BackupDialog::RestoreClick);
  connect(closeButton, &QPushButton::clicked, this, &QDialog::close);
  connect(archives_, &QTreeWidget::currentItemChanged, this, &BackupDialog::ShowPlan);

  auto* buttons = new QHBoxLayout;
  buttons->addWidget(makeButton_);
  buttons->addStretch();
  buttons->addWidget(restoreButton_);
  buttons->addWidget(closeButton);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(about);
  layout->addWidget(archives_, 3);
  layout->addWidget(new QLabel(
      QCoreApplication::translate("BackupDialog", "このバックアップから復元すると："), this));
  layout->addWidget(plan_, 2);
  layout->addWidget(status_);
  layout->addLayout(buttons);
  resize(440, 440);
  ShowArchives();
}

BackupDialog::~BackupDialog() { counting_.cancel(); }

void BackupDialog::ShowArchives(const QString& path) {
  const Busy busy;
  // Clearing and refilling the list would announce current rows along the way, and each would have
  // ShowPlan read an archive. With the signals held back, the plan is worked out once, at the end.
  const QSignalBlocker blocker(archives_);
  archives_->clear();
  for (const BackupArchive& archive : ListBackups(folder_)) {
    auto* item =
        new QTreeWidgetItem(archives_, {archive.made.toString(TimeFormat), DaysText(archive.path)});
    item->setData(0, Qt::UserRole, archive.path);
    item->setTextAlignment(1, Qt::AlignRight | Qt::AlignVCenter);
  }
  QTreeWidgetItem* chosen = ItemOf(path);
  // Falls back to the first row when path is empty or no longer listed. With no archives at all
  // topLevelItem(0) is null, and ShowPlan handles having no current row.
  archives_->setCurrentItem(chosen != nullptr ? chosen : archives_->topLevelItem(0));
  ShowPlan();
}

QTreeWidgetItem* BackupDialog::ItemOf(const QString& path) const {
  // Compares the text exactly, so path must be spelled as ListBackups gives it; otherwise the
  // callers get nullptr and take their fallback.
  for (int row = 0; row < archives_->topLevelItemCount(); ++row)
    if (archives_->topLevelItem(row)->data(0, Qt::UserRole).toString() == path)
      return archives_->topLevelItem(row);
  return nullptr;
}

void BackupDialog::ShowPlan() {
  // Dropped before anything else, so that each way out below but the last, a refused entry,
  // nothing to write or a read error, leaves the restore button disabled.
  shownPlan_.reset();
  const QTreeWidgetItem* item = archives_->currentItem();
  if (item == nullptr) {
    plan_->setPlainText(
        QCoreApplication::translate("BackupDialog", "バックアップはまだありません。"));
  } else {
    const Busy busy;
    const QString archive = item->data(0, Qt::UserRole).toString();
    try {
      RestorePlan plan = PlanRestore(archive, dataFolder_);
      if (!plan.refused.isEmpty()) {
        plan_->setPlainText(RefusedEntriesMessage(archive, plan.refused));
      } else if (plan.writesNothing()) {
        plan_->setPlainText(QCoreApplication::translate("BackupDialog", "今の記録と同じです。"));
      } else {
        plan_->setPlainText(RestorePlanText(plan));
        // Moved last, as the preview text above still needs the plan.
        shownPlan_ = std::move(plan);
      }
    } catch (const FileError& error) {
      plan_->setPlainText(error.message());
    }
  }
  restoreButton_->setEnabled(shownPlan_.has_value());
}

void BackupDialog::MakeBackupClick() {
  try {
    // Declared inside the try block so that the normal cursor is back before the handler shows its
    // message.
    const Busy busy;
    const BackupSummary summary = BackUpRecord(dataFolder_, QDateTime::currentDateTime());
    ShowArchives(summary.path);
    status_->setText(
        QCoreApplication::translate("BackupDialog", "バックアップを作成しました（%1日）。")
            .arg(summary.days));
  } catch (const FileError& error) {
    desktop_.ShowError(this, error.message());
  }
}

void BackupDialog::RestoreClick() {
  // The method is public and can be called without the button. A plan also implies a current row,
  // which is why item is not checked for null.
  if (!shownPlan_) return;
  const QTreeWidgetItem* item = archives_->currentItem();
  // Copied out now: ShowArchives deletes the rows, and item with them.
  const QString archive = item->data(0, Qt::UserRole).toString();
  if (!desktop_.AskYesNo(
          this, QCoreApplication::translate("BackupDialog", "復元確認"),
          QCoreApplication::translate("BackupDialog",
                                      "%1 のバックアップから記録を復元します。\n"
                                      "今の記録は先にバックアップします。\n復元しますか？")
              .arg(item->text(0))))
    return;
  QString before;
  bool done = false;
  try {
    const Busy busy;
    // Hands over the plan that was previewed, so what is written is what the user agreed to. The
    // path returned is that of the backup taken of the record beforehand.
    before = CarryOutRestore(*shownPlan_, archive, dataFolder_, QDateTime::currentDateTime());
    done = true;
  } catch (const FileError& error) {
    desktop_.ShowError(this, error.message());
  }
  // Runs after a failure too, since the backup taken beforehand may be new in the list and the
  // plan must be compared with the record as it is now.
  ShowArchives(archive);
  if (done) {
    // Can be looked up just after the relisting, which gives the new backup its row; if it has
    // none, the shorter message is used.
    const QTreeWidgetItem* undo = ItemOf(before);
    status_->setText(
        undo == nullptr
            ? QCoreApplication::translate("BackupDialog", "復元しました。")
            : QCoreApplication::translate(
                  "BackupDialog", "復元しました。復元前の記録は %1 のバックアップにあります。")
                  .arg(undo->text(0)));
  }
  // Whatever was written before a failure is in the record too.
  emit restored();
}
