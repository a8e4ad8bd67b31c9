#pragma once

#include <QDate>
#include <QString>

struct ReportDocument;

// The PDF copy of a printed delivery note, in the folder of the setting `dirpdf`:
// bolla_<num>_<date>.pdf, the note's date written as in file names (bolla_15_12_12_2026.pdf). A
// note that was not stored has no number: its file carries the time of printing instead
// (bolla_12_12_2026_143005.pdf), so that no two overwrite each other.
QString notePdfName(int num, const QDate& noteDate, const QTime& printedAt);

// Writes the page into the folder the setting names (in its Windows form too, like `direxp`),
// whole or not at all: the PDF is made in memory and handed to the program's writer of whole
// files (writeFileAtomically), so a full disk or a folder gone read-only leaves no cut PDF under
// the name. A setting left empty writes nothing. The folder is never created. Empty on success,
// else the message for the operator, naming the file and the system's reason.
QString archiveNotePdf(const QString& dirpdf, const QString& fileName,
                       const ReportDocument& document);
