/*
 * Maps programs to and from rows of the programmi table, and keeps the loaded-program buffer.
 * recordFromRow and rowFromRecord walk the same quality, threshold and calibre loops over the same
 * column names, so a stored program reads back field for field. storeProgram and loadProgram
 * update LoadedProgram; findProgram, storePrograms and programList leave it alone.
 */
#include "ProgramStore.h"

#include "NumberText.h"
#include "ProgramWeights.h"
#include "databaseacc.h"

namespace {

const QString kCode = QStringLiteral("codiceprog");
const QString kDescription = QStringLiteral("descrizione");

// The threshold index comes first in the name, then the quality: quality 2, threshold 5 gives
// pesocal5q2.
QString thresholdColumn(int quality, int threshold) {
    return QStringLiteral("pesocal%1q%2").arg(threshold).arg(quality);
}

QString nameColumn(int quality, int calibre) {
    return QStringLiteral("nomecal%1q%2").arg(calibre).arg(quality);
}

ProgramRecord recordFromRow(const Row& row) {
    ProgramRecord program;
    program.code = row.value(kCode).toString();
    program.description = row.value(kDescription).toString();
    for (int q = 1; q <= kProgramQualities; ++q) {
        for (int i = 1; i <= kProgramThresholds; ++i)
            program.thresholds[q - 1][i - 1] = row.value(thresholdColumn(q, i)).toString();
        for (int c = 1; c <= kProgramCalibres; ++c)
            program.names[q - 1][c - 1] = row.value(nameColumn(q, c)).toString();
    }
    return program;
}

Row rowFromRecord(const ProgramRecord& program) {
    Row row{{kCode, program.code}, {kDescription, program.description}};
    for (int q = 1; q <= kProgramQualities; ++q) {
        for (int i = 1; i <= kProgramThresholds; ++i)
            row.insert(thresholdColumn(q, i), program.thresholds[q - 1][i - 1]);
        for (int c = 1; c <= kProgramCalibres; ++c)
            row.insert(nameColumn(q, c), program.names[q - 1][c - 1]);
    }
    return row;
}

} // namespace

// A function-local static, built on the first call and shared by every caller for the life of the
// run.
ProgramRecord& LoadedProgram() {
    static ProgramRecord program;
    return program;
}

QString programCode(int number) {
    // Number 5 gives "05"; a number of three digits keeps them all.
    return padZeros(QString::number(number), 2);
}

int programNumber(const QString& code) {
    // Surrounding blanks are ignored, so " 07" gives 7; any text strictInt rejects gives 0.
    return strictInt(code.trimmed().toStdString()).value_or(0);
}

std::optional<QString> storedCode(const QString& typed) {
    const std::optional<std::int32_t> number = strictInt(typed.trimmed().toStdString());
    // Zero, negatives and anything above 99 are refused, as well as non-numbers: "100" gives
    // nullopt, " 5" gives "05".
    if (!number || *number < 1 || *number > kHighestProgramNumber)
        return std::nullopt;
    return programCode(*number);
}

QVector<ProgramEntry> programList(TDataModule1& data) {
    QVector<ProgramEntry> entries;
    for (const Row& row : data.listRows(TableId::Programmi)) {
        // Only the first kMostListedPrograms rows are taken, in the order listRows returns them.
        if (entries.size() == kMostListedPrograms)
            break;
        const QString code = row.value(kCode).toString();
        entries.push_back({code, code + QStringLiteral("  ") + row.value(kDescription).toString()});
    }
    return entries;
}

std::optional<ProgramRecord> findProgram(TDataModule1& data, const QString& code) {
    const std::optional<Row> row = data.findRow(TableId::Programmi, code);
    if (!row)
        return std::nullopt;
    return recordFromRow(*row);
}

bool loadProgram(TDataModule1& data, const QString& code) {
    const std::optional<ProgramRecord> program = findProgram(data, code);
    if (program)
        LoadedProgram() = *program;
    return program.has_value();
}

QString storeProgram(TDataModule1& data, const ProgramRecord& program) {
    // The buffer is replaced only after the row is stored, so a failed store leaves the loaded
    // program as it was.
    if (!data.storeRow(TableId::Programmi, program.code, rowFromRecord(program)))
        return data.lastError();
    LoadedProgram() = program;
    return {};
}

QString storePrograms(TDataModule1& data, const QVector<ProgramRecord>& programs) {
    QVector<TDataModule1::KeyedRow> rows;
    for (const ProgramRecord& program : programs)
        rows.push_back({program.code, rowFromRecord(program)});
    if (!data.storeRows(TableId::Programmi, rows))
        return data.lastError();
    return {};
}

bool deleteProgram(TDataModule1& data, const QString& code) {
    return data.deleteRow(TableId::Programmi, code);
}

// The column must exist in the table definition, because the result of findColumn is dereferenced
// without a check.
const ColumnDef& programDescriptionColumn() {
    return *findColumn(tableDef(TableId::Programmi), kDescription);
}

const ColumnDef& programThresholdColumn(int quality, int threshold) {
    return *findColumn(tableDef(TableId::Programmi), thresholdColumn(quality, threshold));
}

const ColumnDef& programNameColumn(int quality, int calibre) {
    return *findColumn(tableDef(TableId::Programmi), nameColumn(quality, calibre));
}
