#include "TraceFile.h"

#include "ControllerRecords.h"
#include "WholeFile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>

QString traceFileName(const QString& line) {
    return QStringLiteral("ondal") + line + QStringLiteral(".osc");
}

QString appendTrace(const QString& folder, const QString& line, const rcTracciaGrafica& trace) {
    std::string text = "T=" + trace.cup + "\r\n";
    for (std::size_t i = 0; i < trace.samples.size(); ++i) {
        if (i > 0)
            text += ',';
        text += trace.samples[i];
    }
    text += "\r\n";
    // Appended, not written whole, and not flushed to the disk: a trace comes every 100 ms on the
    // window's thread, and after minutes of capture the file is megabytes. A power cut may lose
    // the last traces, which the technician captures again; a full disk never leaves half of one.
    const QString path = QDir(folder).filePath(traceFileName(line));
    const std::string problem = appendToFile(QFile::encodeName(path).toStdString(), text);
    if (!problem.empty())
        return QCoreApplication::translate("TraceFile", "Impossibile scrivere %1")
            .arg(QString::fromLocal8Bit(problem));
    return {};
}
