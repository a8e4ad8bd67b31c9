/*
 * Finds the main screen's per-calibre labels once, by object name, and then fills or empties them
 * from a program record. The constructor throws logic_error when any label is missing, so show,
 * clear and showNone never meet a null label. totals_ gathers the TotC and TotP labels of every
 * calibre, the LavoratoQ and LavoratoPQ labels of every quality, and TotaleG. Only showNone writes
 * to totals_.
 */
#include "ProgramDisplay.h"

#include "ProgramWeights.h"

#include <QLabel>
#include <QWidget>
#include <stdexcept>

namespace {

QLabel* field(QWidget& screen, const QString& name) {
    auto* label = screen.findChild<QLabel*>(name);
    if (!label)
        throw std::logic_error("main screen field missing: " + name.toStdString());
    return label;
}

// A calibre name comes from the archive (or an imported file) and is shown as the characters it
// holds: read as rich text, markup in it would be laid out, and an image in it loaded.
QLabel* plainField(QWidget& screen, const QString& name) {
    QLabel* label = field(screen, name);
    label->setTextFormat(Qt::PlainText);
    return label;
}

// Indices are 1-based here: calibre 3 of quality 2 with the stem "NomeCal" gives "NomeCal3Q2".
QString calibreField(const char* stem, int calibre, int quality) {
    return QStringLiteral("%1%2Q%3").arg(QLatin1String(stem)).arg(calibre).arg(quality);
}

} // namespace

ProgramDisplay::ProgramDisplay(QWidget& screen) {
    for (int q = 1; q <= kProgramQualities; ++q) {
        for (int c = 1; c <= kProgramCalibres; ++c) {
            // The arrays are 0-based, so the label for calibre c and quality q is kept at [q -
            // 1][c - 1].
            names_[q - 1][c - 1] = plainField(screen, calibreField("NomeCal", c, q));
            ranges_[q - 1][c - 1] = field(screen, calibreField("PesoCal", c, q));
            totals_ << field(screen, calibreField("TotC", c, q))
                    << field(screen, calibreField("TotP", c, q));
        }
        totals_ << field(screen, QStringLiteral("LavoratoQ%1").arg(q))
                << field(screen, QStringLiteral("LavoratoPQ%1").arg(q));
    }
    totals_ << field(screen, QStringLiteral("TotaleG"));
}

template <class Fill> void ProgramDisplay::forEachCalibre(Fill fill) {
    for (int q = 0; q < kProgramQualities; ++q)
        for (int c = 0; c < kProgramCalibres; ++c)
            fill(q, c);
}

void ProgramDisplay::show(const ProgramRecord& program, int weightStep) {
    forEachCalibre([&](int q, int c) {
        names_[q][c]->setText(program.names[q][c]);
        // The range of calibre c runs from its own threshold up to threshold c + 1, so each
        // quality holds one more threshold than it has calibres.
        ranges_[q][c]->setText(
            rangeText(program.thresholds[q][c], program.thresholds[q][c + 1], weightStep));
    });
}

void ProgramDisplay::clear() {
    forEachCalibre([&](int q, int c) {
        names_[q][c]->clear();
        ranges_[q][c]->clear();
    });
}

void ProgramDisplay::showNone() {
    clear();
    // Unlike clear, this also sets every total label to "0".
    for (QLabel* total : totals_)
        total->setText(QStringLiteral("0"));
}
