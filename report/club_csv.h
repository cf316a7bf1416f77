#pragma once

#include <QByteArray>
#include <QDate>
#include <QString>

#include "practice/club_record.h"

// The club's table of a period for spreadsheets, as the other CSVs are written (UTF-8 with
// a byte-order mark, CR LF): "部員,期間の初日,期間の最終日,練習日数,本数,的中,的中率,1本目,
// 2本目,3本目,4本目,皆中,最長連続,前期間比", a row for each member in the club's order, then
// the club's, "部". Rates are whole percents, empty without arrows; 前期間比 the change of
// 的中率 against the period as long just before, in points, empty without arrows in either.
QByteArray ClubCsvBytes(const ClubRecord& record, QDate first, QDate last);

// Writes ClubCsvBytes at path, through an OutputFile. Throws FileError.
void SaveClubCsv(const QString& path, const ClubRecord& record, QDate first, QDate last);
