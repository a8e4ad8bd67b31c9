#include "TraceFile.h"

#include "ControllerRecords.h"

#include <QCoreApplication>
#include <QFile>

QString traceFileName(const QString& line) {
    return QStringLiteral("ondal") + line + QStringLiteral(".osc");
}

QString appendTrace(const QString& line, const rcTracciaGrafica& trace) {
    std::string text = "T=" + trace.cup + "\r\n";
    for (std::size_t i = 0; i < trace.samples.size(); ++i) {
        if (i > 0)
            text += ',';
        text += trace.samples[i];
    }
    text += "\r\n";
    QFile file(traceFileName(line));
    if (!file.open(QIODevice::WriteOnly | QIODevice::Append) ||
        file.write(text.data(), static_cast<qint64>(text.size())) !=
            static_cast<qint64>(text.size()) ||
        !file.flush()) {
        return QCoreApplication::translate("TraceFile", "Impossibile scrivere %1: %2")
            .arg(file.fileName(), file.errorString());
    }
    return {};
}
