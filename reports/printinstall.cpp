/*
 * Lays out the installation report as two columns of label and value rows on a ReportCanvas, and
 * sends it through a ReportPrinter. The left column holds the general settings. The right column
 * holds four blocks of per-line values built by addLines. drawColumn puts each entry on a
 * fixed-height row. QuickRep_inst captures the values and the formatted time in the document, so
 * the page can be drawn later and more than once.
 */
#include "printinstall.h"

#include "RegionalFormats.h"
#include "ReportCanvas.h"
#include "ReportPrinter.h"

#include <QCoreApplication>
#include <QVector>

namespace {

// One line of the page: the label, right-aligned so that the "=" of a column line up, and its
// value. An empty value with a label alone is a heading.
struct Entry {
    QString label;
    QString value;
    bool heading = false;
};

// Four lines for L1..L4: the first label whole, then "L2 =" ... under it.
void addLines(QVector<Entry>& column, const QString& first, const std::array<QString, 4>& values) {
    for (int line = 0; line < 4; ++line)
        column.push_back({line == 0 ? first : QStringLiteral("L%1 =").arg(line + 1), values[line]});
    column.push_back({});
}

void drawColumn(ReportCanvas& canvas, int left, int top, const QVector<Entry>& column) {
    constexpr int kRow = 60;
    constexpr int kLabelWidth = 560;
    int y = top;
    for (const Entry& entry : column) {
        // The heading flag is passed to setFont, so headings get their own style; a blank entry
        // draws nothing but still takes a row.
        canvas.setFont(10, entry.heading);
        if (entry.heading) {
            canvas.label(QRect(left, y, kLabelWidth, kRow), Qt::AlignLeft | Qt::AlignVCenter,
                         entry.label);
        } else {
            canvas.label(QRect(left, y, kLabelWidth, kRow), Qt::AlignRight | Qt::AlignVCenter,
                         entry.label);
            // The value box starts 30 units right of the 560-wide label box and is 320 wide, so a
            // column spans 910 units from its left.
            canvas.text(QRect(left + kLabelWidth + 30, y, 320, kRow),
                        Qt::AlignLeft | Qt::AlignVCenter, entry.value);
        }
        // Rows advance 60 units whatever they hold.
        y += kRow;
    }
}

} // namespace

void drawInstallationPage(ReportCanvas& canvas, const InstallationValues& v,
                          const QString& printedAt) {
    const QRect body = ReportCanvas::body();
    canvas.setFont(16, true);
    canvas.label(QRect(body.left(), 100, body.width(), 90), Qt::AlignCenter,
                 Tprint_Install::tr("STAMPA INSTALLAZIONE"));
    canvas.setFont(10);
    canvas.text(QRect(body.left(), 200, body.width(), 55), Qt::AlignCenter, printedAt);
    canvas.rule(270);

    const QVector<Entry> general{
        {Tprint_Install::tr("Numero Linee ="), v.num_linee},
        {Tprint_Install::tr("Numero Tazze ="), v.Num_tazze},
        {Tprint_Install::tr("Ritardo Tara ="), v.rit_tara},
        {Tprint_Install::tr("Tipo Tara ="), v.tipo_tara},
        {Tprint_Install::tr("Direzione encoder ="), v.dir_encoder},
        {Tprint_Install::tr("Zero Encoder ="), v.zero_encoder},
        {},
        {Tprint_Install::tr("Fine Campione"), {}, true},
        {Tprint_Install::tr("Distanza FC ="), QStringLiteral("0")},
        {Tprint_Install::tr("Durata FC ="), QStringLiteral("0")},
        {},
        {Tprint_Install::tr("Seriale Centralina ="), v.ser_centr},
        {Tprint_Install::tr("Seriale  Barcode   ="), v.ser_barcode},
        {Tprint_Install::tr("Seriale  Scarti       ="), v.ser_scarti},
    };
    QVector<Entry> lines;
    addLines(lines, Tprint_Install::tr("punto iniz. peso L1 ="), v.pi);
    addLines(lines, Tprint_Install::tr("punto Fine peso L1 ="), v.pf);
    addLines(lines, Tprint_Install::tr("Kappa  L1 ="), v.kappa);
    addLines(lines, Tprint_Install::tr("Qualità  L1 ="), v.qual);
    drawColumn(canvas, body.left(), 320, general);
    // The right column starts at the body's midpoint. Its 20 rows (4 blocks of 5) reach 1200 units
    // below 320, against 840 for the left column's 14 rows.
    drawColumn(canvas, body.left() + body.width() / 2, 320, lines);
}

ReportDocument Tprint_Install::QuickRep_inst(const InstallationValues& values,
                                             const QDateTime& printedAt) {
    return {Tprint_Install::tr("Installazione"),
            [values, date = dateTimeText(printedAt)](ReportCanvas& canvas) {
                drawInstallationPage(canvas, values, date);
            }};
}

QString Tprint_Install::printChosen(const InstallationValues& values, QWidget* parent) {
    // A cancelled dialog prints nothing and returns empty, the same value as a successful print.
    if (!printer_.choose(parent))
        return {};
    // This print takes the dialog's printer; later prints go back to the default one.
    return print(values);
}

QString Tprint_Install::print(const InstallationValues& values) {
    return printer_.print(QuickRep_inst(values, QDateTime::currentDateTime()));
}
