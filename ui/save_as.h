#pragma once

#include <QCoreApplication>
#include <QString>
#include <optional>

class DesktopServices;
class QWidget;

// The save dialog's filters: one entry each, described as written; Qt takes the patterns
// from the last parentheses.
inline QString HtmlFileFilter() {
  return QCoreApplication::translate("SaveAs", "HTMLファイル(*.htm,*.html) (*.htm *.html)");
}
inline QString CsvFileFilter() {
  return QCoreApplication::translate("SaveAs", "CSVファイル(*.csv) (*.csv)");
}

// Saving a kind of file under a name the user chooses: the save dialog with the kind's
// filter, opened in the folder chosen last for the kind (the home folder until one is
// chosen); the chosen name's extension replaced by the kind's (day.html is written as
// day.htm); and one question, only when the file that will be written exists.
class SaveAs {
 public:
  // filter: as the save dialog takes it; extension: ".htm", ".csv".
  SaveAs(DesktopServices& desktop, QString filter, QString extension);

  // The path to write; nullopt when the user cancelled the dialog or would not replace the
  // file. proposedName: the file name offered, in that folder, for what is saved; without
  // one the dialog offers the name chosen last, if any.
  std::optional<QString> AskPath(QWidget* parent, const QString& proposedName = {});

 private:
  DesktopServices& desktop_;
  QString filter_;
  QString extension_;
  QString lastChosen_;
};
