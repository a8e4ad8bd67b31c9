#include "TraceFile.h"

#include "AtomicFile.h"
#include "ControllerRecords.h"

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
    const QString path = QDir(folder).filePath(traceFileName(line));
    QByteArray contents;
    QFile kept(path);
    if (kept.exists()) {
        if (kept.open(QIODevice::ReadOnly))
            contents = kept.readAll();
        if (kept.error() != QFileDevice::NoError)
            return QCoreApplication::translate("TraceFile", "Impossibile leggere \"%1\": %2")
                .arg(path, kept.errorString());
    }
    contents.append(text.data(), qsizetype(text.size()));
    const QString problem = writeFileAtomically(path, contents, FileReaders::AsBefore);
    if (!problem.isEmpty())
        return QCoreApplication::translate("TraceFile", "Impossibile scrivere %1").arg(problem);
    return {};
}
