#include "ReportProgram.h"

#include "NumberText.h"
#include "databaseacc.h"

std::optional<ReportProgram> findReportProgram(TDataModule1& data, const QString& code) {
    const std::optional<Row> row = data.findRow(TableId::Programmi, code);
    if (!row)
        return std::nullopt;
    ReportProgram program;
    program.code = row->value(QStringLiteral("codiceprog")).toString().trimmed();
    program.description = row->value(QStringLiteral("descrizione")).toString();
    for (int q = 1; q <= 4; ++q) {
        for (int c = 1; c <= 15; ++c)
            program.names[q - 1][c - 1] =
                row->value(QStringLiteral("nomecal%1q%2").arg(c).arg(q)).toString();
        for (int t = 1; t <= 16; ++t) {
            const QVariant threshold = row->value(QStringLiteral("pesocal%1q%2").arg(t).arg(q));
            program.thresholds[q - 1][t - 1] =
                threshold.isNull() ? QString() : QString::number(threshold.toLongLong());
        }
    }
    return program;
}

QString weightRange(const ReportProgram& program, int q, int c) {
    return program.thresholds[q][c] + QLatin1Char('-') + program.thresholds[q][c + 1];
}

QString reportProgramCode(const QString& numberOrCode) {
    return QString::fromStdString(padZeros(numberOrCode.trimmed().toStdString(), 2));
}
