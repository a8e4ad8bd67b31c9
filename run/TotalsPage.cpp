/*
 * Builds one quality's totals page: a caption row, then one row per calibre 1 to kCalibres of
 * labels whose object names end in "<c>Q<quality>". Other code finds these labels by name rather
 * than by pointer; TotalsView looks up NomeCal, TotC and TotP. The names made here are therefore
 * what ties the page to its readers, and renaming one breaks that lookup.
 */
#include "TotalsPage.h"

#include "ScreenFields.h"

#include <QCoreApplication>
#include <QGridLayout>
#include <QLabel>
#include <QWidget>

namespace {

// Grid column indices, counted from 0; the caption row and every calibre row place their labels by
// these same values, so headers and values line up.
enum Column { Row, Name, Range, Total, TotalUnit, Percent, PercentUnit };

// Passed with each caption, naming the same context that QT_TRANSLATE_NOOP marks the caption texts
// with.
constexpr const char* kContext = "TotalsPage";

} // namespace

QWidget* buildTotalsPage(int quality, QWidget* parent) {
    auto* page = new QWidget(parent);
    // For example, quality 2 names its page "PageQ2".
    page->setObjectName(QStringLiteral("PageQ%1").arg(quality));
    auto* grid = new QGridLayout(page);
    grid->setContentsMargins(12, 8, 12, 8);
    grid->setHorizontalSpacing(8);
    grid->setVerticalSpacing(3);

    grid->addWidget(captionLabel(kContext, QT_TRANSLATE_NOOP("TotalsPage", "Calibro"), page), 0,
                    Name);
    grid->addWidget(captionLabel(kContext, QT_TRANSLATE_NOOP("TotalsPage", "Peso"), page), 0, Range,
                    Qt::AlignHCenter);
    grid->addWidget(captionLabel(kContext, QT_TRANSLATE_NOOP("TotalsPage", "Totale"), page), 0,
                    Total, Qt::AlignRight);
    grid->addWidget(captionLabel(kContext, QT_TRANSLATE_NOOP("TotalsPage", "Percentuale"), page), 0,
                    Percent, Qt::AlignRight);

    // Row 0 holds the captions, so calibre c sits on grid row c. Calibre 3 of quality 2 gives the
    // suffix "3Q2", hence NomeCal3Q2, PesoCal3Q2, TotC3Q2 and TotP3Q2.
    for (int c = 1; c <= kCalibres; ++c) {
        grid->setRowStretch(c, 1);
        const QString suffix = QStringLiteral("%1Q%2").arg(c).arg(quality);
        grid->addWidget(captionLabel(QString::number(c), page), c, Row, Qt::AlignRight);
        grid->addWidget(valueField(QStringLiteral("NomeCal") + suffix, page, Qt::AlignLeft), c,
                        Name);
        grid->addWidget(valueField(QStringLiteral("PesoCal") + suffix, page, Qt::AlignHCenter), c,
                        Range);
        grid->addWidget(valueField(QStringLiteral("TotC") + suffix, page, Qt::AlignRight), c,
                        Total);
        grid->addWidget(
            unitLabel(QStringLiteral("UnitC") + suffix, QStringLiteral("gr"), true, page), c,
            TotalUnit);
        grid->addWidget(valueField(QStringLiteral("TotP") + suffix, page, Qt::AlignRight), c,
                        Percent);
        grid->addWidget(
            unitLabel(QStringLiteral("UnitP") + suffix, QStringLiteral("%"), false, page), c,
            PercentUnit);
    }
    // Spare width is shared 4:3:3:2 among name, range, total and percent; the row-number and unit
    // columns get no stretch and keep their labels' width.
    grid->setColumnStretch(Name, 4);
    grid->setColumnStretch(Range, 3);
    grid->setColumnStretch(Total, 3);
    grid->setColumnStretch(Percent, 2);
    return page;
}
