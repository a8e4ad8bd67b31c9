/*
 * Derives the fields of a delivery note and of the running-totals snapshot from 60 class totals
 * plus the quality-5 total: 64-bit sums per quality, a grand total, and each share of it. Notes
 * get shares rounded exactly to hundredths of a per cent (half to even), with the lot weight
 * shared out by that rounded share. Snapshots get unrounded percentages and no weight. The …ByName
 * functions then put the results into a row map under column-style names.
 */
#include "NoteFields.h"

#include <QString>

namespace {

// perQuality[q] is the sum of the 15 calibres of quality q+1; grand adds all four sums and totq5.
struct Sums {
    std::array<std::int64_t, 4> perQuality{};
    std::int64_t grand = 0;
};

Sums sumTotals(const NoteTotals& totals) {
    Sums s;
    for (int q = 0; q < 4; ++q) {
        for (std::int32_t t : totals.tot[q])
            s.perQuality[q] += t;
        s.grand += s.perQuality[q];
    }
    s.grand += totals.totq5;
    return s;
}

// C++ division truncates toward zero; this rounds down instead. For -7 / 2 the quotient -3 leaves
// remainder -1, the signs differ, so the result is -4.
std::int64_t floorDiv(std::int64_t n, std::int64_t d) {
    std::int64_t q = n / d;
    if ((n % d != 0) && ((n < 0) != (d < 0)))
        --q;
    return q;
}

double percentOf(std::int64_t t, std::int64_t total) {
    if (total <= 0)
        return 0.0;
    // t * 100 is formed in 64 bits before the double division; a total of zero or less gives 0.
    return static_cast<double>(t * 100) / static_cast<double>(total);
}

// Lot weight times a share given in hundredths of a per cent; one division of an exact product.
double projected(std::int32_t lotWeight, std::int64_t hundredths) {
    // For example, a lot weight of 1000 with 3333 hundredths gives 333.3.
    return static_cast<double>(lotWeight) * static_cast<double>(hundredths) / 10000.0;
}

QString suffix(int calibre, int quality) {
    return QStringLiteral("%1q%2").arg(calibre).arg(quality);
}

} // namespace

// floorDiv keeps the remainder between 0 and total, so the tie test also holds for a negative t.
// Example: t=1, total=3 gives n=10000, q=3333, twice the remainder 2 < 3, so 3333 (33.33 %). A
// tie: t=3, total=20000 gives q=1, twice the remainder 20000 == total, and q is odd, so 2.
std::int64_t roundedShareHundredths(std::int64_t t, std::int64_t total) {
    if (total <= 0)
        return 0;
    const std::int64_t n = t * 10000;
    const std::int64_t q = floorDiv(n, total);
    const std::int64_t twiceRemainder = 2 * (n - q * total);
    if (twiceRemainder > total || (twiceRemainder == total && q % 2 != 0))
        return q + 1;
    return q;
}

NoteFields computeNoteFields(const NoteTotals& totals) {
    const Sums s = sumTotals(totals);
    NoteFields f;
    f.totale = s.perQuality;
    f.totaleGen = s.grand;
    // The lot weight is shared out by the rounded percentage, not the exact one.
    const auto share = [&](std::int64_t t, double& percent, double& weight) {
        const std::int64_t h = roundedShareHundredths(t, s.grand);
        percent = static_cast<double>(h) / 100.0;
        weight = projected(totals.totpartita, h);
    };
    for (int q = 0; q < 4; ++q) {
        for (int c = 0; c < 15; ++c)
            share(totals.tot[q][c], f.perc[q][c], f.ttot[q][c]);
        share(s.perQuality[q], f.percq[q], f.ttotq[q]);
    }
    // Quality 5 has only a total and no calibre cells, so its share fills the fifth slot alone.
    share(totals.totq5, f.percq[4], f.ttotq[4]);
    return f;
}

SnapshotFields computeSnapshotFields(const NoteTotals& totals) {
    const Sums s = sumTotals(totals);
    SnapshotFields f;
    f.totq = s.perQuality;
    f.totgen = s.grand;
    for (int q = 0; q < 4; ++q) {
        for (int c = 0; c < 15; ++c)
            f.perc[q][c] = percentOf(totals.tot[q][c], s.grand);
        f.percq[q] = percentOf(s.perQuality[q], s.grand);
    }
    f.percq[4] = percentOf(totals.totq5, s.grand);
    return f;
}

// Keys put the calibre before the quality: perc7q3 holds perc[2][6]. Sums are stored as qlonglong.
void addNoteFieldsByName(const NoteFields& fields, QVariantMap& row) {
    for (int q = 1; q <= 4; ++q) {
        row.insert(QStringLiteral("totaleq%1").arg(q), qlonglong(fields.totale[q - 1]));
        for (int c = 1; c <= 15; ++c) {
            row.insert(QStringLiteral("perc") + suffix(c, q), fields.perc[q - 1][c - 1]);
            row.insert(QStringLiteral("ttot") + suffix(c, q), fields.ttot[q - 1][c - 1]);
        }
    }
    row.insert(QStringLiteral("totale_gen"), qlonglong(fields.totaleGen));
    for (int q = 1; q <= 5; ++q) {
        // The first quality share of a delivery note is spelt with a capital P.
        const QString percName =
            q == 1 ? QStringLiteral("Percq1") : QStringLiteral("percq%1").arg(q);
        row.insert(percName, fields.percq[q - 1]);
        row.insert(QStringLiteral("ttotq%1").arg(q), fields.ttotq[q - 1]);
    }
}

// Unlike notes, snapshot names are totq, totgen and percq1 in lower case, and there are no
// weights.
void addSnapshotFieldsByName(const SnapshotFields& fields, QVariantMap& row) {
    for (int q = 1; q <= 4; ++q) {
        row.insert(QStringLiteral("totq%1").arg(q), qlonglong(fields.totq[q - 1]));
        for (int c = 1; c <= 15; ++c)
            row.insert(QStringLiteral("perc") + suffix(c, q), fields.perc[q - 1][c - 1]);
    }
    row.insert(QStringLiteral("totgen"), qlonglong(fields.totgen));
    for (int q = 1; q <= 5; ++q)
        row.insert(QStringLiteral("percq%1").arg(q), fields.percq[q - 1]);
}
