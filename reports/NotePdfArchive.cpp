/*
 * Names and writes the PDF copy of a delivery note. notePdfName chooses the file name.
 * archiveNotePdf renders the document into memory and hands the bytes to writeFileAtomically. Each
 * failure comes back as a message for the operator, and an empty string means written or nothing
 * to do.
 */
#include "NotePdfArchive.h"

#include "AtomicFile.h"
#include "FolderSetting.h"
#include "RegionalFormats.h"
#include "ReportDocument.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QTime>

namespace {

// The context of this file's texts in the language modules.
struct NotePdfArchive {
    Q_DECLARE_TR_FUNCTIONS(NotePdfArchive)
};

} // namespace

QString notePdfName(int num, const QDate& noteDate, const QTime& printedAt) {
    const QString day = fileDate(noteDate);
    if (num > 0)
        return QStringLiteral("bolla_%1_%2.pdf").arg(num).arg(day);
    // A number of zero or below counts as unstored: the date comes first and then the time as
    // HHmmss, for example a trailing _143005.
    return QStringLiteral("bolla_%1_%2.pdf").arg(day, printedAt.toString(QStringLiteral("HHmmss")));
}

QString archiveNotePdf(const QString& dirpdf, const QString& fileName,
                       const ReportDocument& document) {
    if (dirpdf.trimmed().isEmpty())
        return {};
    const QString folder = settingFolder(dirpdf);
    // Only a folder that already exists is used.
    if (!QFileInfo(folder).isDir())
        return NotePdfArchive::tr(
                   "La cartella dei PDF delle bolle %1 non esiste: la bolla è stampata, ma non "
                   "salvata in PDF.")
            .arg(folder);
    // Drawn in memory first: only a whole PDF goes to the file.
    QString problem;
    const QByteArray pdf = reportPdfBytes(document, problem);
    // A rendering problem skips the write, so no file is touched.
    if (problem.isEmpty())
        problem = writeFileAtomically(QDir(folder).filePath(fileName), pdf, FileReaders::AsBefore);
    if (problem.isEmpty())
        return {};
    return NotePdfArchive::tr("Impossibile salvare la bolla in PDF: %1").arg(problem);
}
