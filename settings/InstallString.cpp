/*
 * Builds the controller's installation text by joining zero-filled, fixed-width fields of the
 * settings. The base comes first in a fixed order, and the optional tail follows it.
 */
#include "InstallString.h"

#include "MachineSettings.h"
#include "NumberText.h"
#include "TareMode.h"

namespace {

QString field(int value, int width) {
    return QString::fromStdString(zeroFilled(value, static_cast<std::size_t>(width)));
}

QString tareLetter(const MachineSettings& s) {
    switch (tareMode(s)) {
    case TareMode::PerLine:
        return QStringLiteral("L");
    case TareMode::PerCup:
        return QStringLiteral("T");
    case TareMode::Incremental:
        break;
    }
    // An incremental tare is sent as the step number itself: lev_dtara 3 gives "3".
    return QString::number(s.lev_dtara);
}

} // namespace

QString installStringBase(const MachineSettings& s) {
    QString text = field(s.numlinee, 1) + field(s.numuscite, 2) + field(s.numtazze, 3) +
                   field(s.zeroencoder, 2);
    // Each line adds its encoder window start and end, four characters per line.
    for (std::size_t line = 0; line < s.inenc.size(); ++line) {
        text += field(s.inenc[line], 2) + field(s.fienc[line], 2);
    }
    for (const int factor : s.kpeso) {
        text += field(factor, 4);
    }
    // Only tipoatt 2 gives "1"; every other value, 1 included, gives "0".
    text += s.tipoatt == 2 ? QStringLiteral("1") : QStringLiteral("0");
    text += field(s.apermagn, 2);
    for (const int distance : s.uscita) {
        text += field(distance, 2);
    }
    return text;
}

QString installStringTail(const MachineSettings& s) {
    return tareLetter(s) + field(s.durata_magneti, 2);
}

QString buildInstallString(const MachineSettings& s) {
    return s.withInstallTail ? installStringBase(s) + installStringTail(s) : installStringBase(s);
}
