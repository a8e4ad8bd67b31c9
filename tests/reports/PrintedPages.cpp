/*
 * Turns a report into text a test can search. `pageText` writes the document to a PDF in a
 * temporary folder through `writeReportPdf`, and `pdfText` runs the external pdftotext with
 * -layout to read it back. `onOneLine` then checks that words stand in order on one line of that
 * text. Failures are returned as text in parentheses, not thrown, so they show up in the assertion
 * that uses the page.
 */
#include "PrintedPages.h"

#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

QString pdfText(const QString& path) {
    QProcess pdftotext;
    pdftotext.start(QStringLiteral("pdftotext"),
                    {QStringLiteral("-layout"), path, QStringLiteral("-")});
    // Waiting at most 30 s: a timeout, a program that does not start or a nonzero exit all give
    // the failure text.
    if (!pdftotext.waitForFinished(30000) || pdftotext.exitCode() != 0)
        return QStringLiteral("(pdftotext failed: %1)").arg(pdftotext.errorString());
    return QString::fromUtf8(pdftotext.readAllStandardOutput());
}

QString pageText(const ReportDocument& document) {
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("page.pdf"));
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return QStringLiteral("(no PDF file)");
    // A nonempty result is the writer's error, returned in place of the page text.
    const QString problem = writeReportPdf(file, document);
    // Closing flushes the file before pdftotext reads it, and the folder is removed only when it
    // goes out of scope after that read.
    file.close();
    return problem.isEmpty() ? pdfText(path) : problem;
}

::testing::AssertionResult onOneLine(const QString& page, const QStringList& words) {
    QStringList quoted;
    for (const QString& word : words)
        quoted << QRegularExpression::escape(word);
    // Each word is escaped and joined by runs of blanks or tabs, and the run must be bounded by a
    // line edge or a blank or tab. So "15" does not match inside "115". MultilineOption makes ^
    // and $ match at every line.
    const QRegularExpression line(QStringLiteral("(?:^|[ \\t])") +
                                      quoted.join(QStringLiteral("[ \\t]+")) +
                                      QStringLiteral("(?:[ \\t]|$)"),
                                  QRegularExpression::MultilineOption);
    if (line.match(page).hasMatch())
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure()
           << "no line with \"" << words.join(QStringLiteral(" ")).toStdString() << "\" in\n"
           << page.toStdString();
}
