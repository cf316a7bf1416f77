// The record's backups: the dialog, and the window after a restore.
#include "practice/practice_history.h"
#include "report/form2.h"
#include "ui/analysis_page.h"
#include "ui/backup_dialog.h"
#include "ui/form1.h"

void TForm1::BackupsClick() {
  // The backups and the restore's comparison see the open day as it is in the window.
  if (!SaveIfModified()) return;
  auto* dialog = new BackupDialog(dataFolder_, desktop_, this);
  dialog->setAttribute(Qt::WA_DeleteOnClose);
  connect(dialog, &BackupDialog::restored, this, &TForm1::RecordRestored);
  dialog->open();
}

void TForm1::RecordRestored() {
  settingsDialog_.FormCreate();
  if (practiceHistory_->isFilled()) practiceHistory_->Refresh();
  if (!Guarded([this] { OpenCurrentDate(); })) CrearData();
  RedrawHitImage();
  RedrawPointImage();
  ShowRecordMarks();
  if (analysisPage_ != nullptr) analysisPage_->ShowFigures();
  Guarded([this] { LoadPastComment(); });
}
