#pragma once

#include <QByteArray>
#include <QDate>
#include <QString>

#include "practice/club_record.h"

// The club's report of a period, one HTML page (UTF-8, names escaped, a print style sheet)
// without files beside it: the club's table (ClubTableRows), the attendance (a column for
// each date on which anyone practised, a member's hits/arrows in it) and each member's
// trend small, the 的中率 of their practice days as a line drawn in SVG.
QByteArray ClubReportHtml(const ClubRecord& record, QDate first, QDate last, QDate made);

// Writes ClubReportHtml at path through an OutputFile. Throws FileError.
void SaveClubReport(const QString& path, const ClubRecord& record, QDate first, QDate last,
                    QDate made);
