/*
 * Builds the "Totali Qualita" group box as a grid. Each quality 1 to kQualities gets one row: a
 * caption, a grams field with its unit, and a share field with "%". A last row holds the grand
 * total in grams. Each field and unit label is named with its quality number (LavoratoQ1,
 * UnitLavoratoPQ3 and so on), so other code can find it by object name.
 */
#include "QualitySummary.h"

#include "ScreenFields.h"

#include <QCoreApplication>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>

namespace {

constexpr const char* kContext = "QualitySummary";

} // namespace

QWidget* buildQualitySummary(QWidget* parent) {
    auto* box = groupBox(kContext, QT_TRANSLATE_NOOP("QualitySummary", "Totali Qualita"),
                         "TotaliQualita", parent);
    auto* grid = new QGridLayout(box);
    grid->setHorizontalSpacing(6);
    grid->setVerticalSpacing(4);
    // Quality q goes on row q - 1, so quality 1 is row 0 and quality 5 is row 4. The total row
    // then falls on row kQualities (5), just below.
    for (int q = 1; q <= kQualities; ++q) {
        const QString n = QString::number(q);
        grid->addWidget(
            captionLabel(kContext, QT_TRANSLATE_NOOP("QualitySummary", "Qualita %1"), box, q),
            q - 1, 0);
        grid->addWidget(valueField(QStringLiteral("LavoratoQ") + n, box, Qt::AlignRight), q - 1, 1);
        grid->addWidget(
            unitLabel(QStringLiteral("UnitLavoratoQ") + n, QStringLiteral("gr"), true, box), q - 1,
            2);
        grid->addWidget(valueField(QStringLiteral("LavoratoPQ") + n, box, Qt::AlignRight), q - 1,
                        3);
        grid->addWidget(
            unitLabel(QStringLiteral("UnitLavoratoPQ") + n, QStringLiteral("%"), false, box), q - 1,
            4);
    }
    grid->addWidget(captionLabel(kContext, QT_TRANSLATE_NOOP("QualitySummary", "Totale"), box),
                    kQualities, 0);
    grid->addWidget(valueField(QStringLiteral("TotaleG"), box, Qt::AlignRight), kQualities, 1);
    grid->addWidget(unitLabel(QStringLiteral("UnitTotaleG"), QStringLiteral("gr"), true, box),
                    kQualities, 2);
    // Spare width goes three parts to the grams column and two to the share column; the caption
    // and unit columns keep their natural width.
    grid->setColumnStretch(1, 3);
    grid->setColumnStretch(3, 2);
    return box;
}
