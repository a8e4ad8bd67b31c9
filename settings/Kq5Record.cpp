/*
 * Builds the fixed-length legacy record from the settings and writes it to kq5.cfg. kq5Record
 * appends fields in a fixed order, then pads or cuts the result to kKq5RecordSize. writeKq5File
 * first reads any existing file so that its bytes past the record survive, then hands everything
 * to writeFileAtomically.
 */
#include "Kq5Record.h"

#include "AtomicFile.h"
#include "MachineSettings.h"
#include "NumberText.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>

namespace {

std::string field(int value, int width) {
    return zeroFilled(value, static_cast<std::size_t>(width));
}

// A port beyond one digit has no place in the record, so it leaves its character out.
std::string portDigit(int port) {
    return port >= 0 && port <= 9 ? std::string(1, static_cast<char>('0' + port)) : std::string();
}

char yesNo(int setting) {
    return setting == 1 ? 'S' : 'N';
}

} // namespace

QByteArray kq5Record(const MachineSettings& s) {
    std::string r = "1" + portDigit(s.porta_com) + "9" + portDigit(s.porta_aux);
    r += static_cast<char>('0' + s.numlinee);
    r += field(s.numuscite, 2) + field(s.numtazze, 4);
    // tipoatt 1 is written as '0', and any other value as '1'.
    r += s.tipoatt == 1 ? '0' : '1';
    r += s.totaligrammi == 1 ? '1' : '0';
    r += yesNo(s.stampagrammi);
    r += yesNo(s.archiviazione);
    r += yesNo(s.stampa);
    r += yesNo(s.txremoto);
    r += field(s.zeroencoder, 2);
    for (std::size_t line = 0; line < s.inenc.size(); ++line) {
        r += field(s.inenc[line], 2) + field(s.fienc[line], 2);
    }
    for (const int factor : s.kpeso) {
        r += field(factor, 4);
    }
    for (int i = 0; i < 8; ++i) {
        r += "1000";
    }
    r += "000000" + field(s.apermagn, 2);
    for (const int distance : s.uscita) {
        r += field(distance, 2);
    }
    // Pads with NUL bytes up to the record size, or cuts anything past it, so the result is always
    // 151 bytes.
    r.resize(kKq5RecordSize, '\0');
    return QByteArray::fromStdString(r);
}

SettingsOutcome writeKq5File(const MachineSettings& settings, const QString& folder) {
    const QString path = QDir(folder).filePath(QLatin1String(kKq5FileName));
    QByteArray contents = kq5Record(settings);
    QFile existing(path);
    if (existing.exists()) {
        // The old tools keep their own bytes past the record of a longer file.
        QByteArray old;
        if (existing.open(QIODevice::ReadOnly))
            old = existing.readAll();
        // A file that exists but cannot be read is not overwritten, since its bytes past the
        // record would be lost.
        if (existing.error() != QFileDevice::NoError)
            return {QCoreApplication::translate("Kq5Record", "Impossibile aprire \"%1\": %2")
                        .arg(path, existing.errorString())};
        // mid past the end gives an empty array, so an old file no longer than the record adds
        // nothing.
        contents += old.mid(contents.size());
    }
    const QString problem = writeFileAtomically(path, contents, FileReaders::AsBefore);
    if (!problem.isEmpty())
        return {QCoreApplication::translate("Kq5Record", "Impossibile scrivere %1").arg(problem)};
    return {};
}
