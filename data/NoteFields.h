#pragma once

#include <QVariantMap>
#include <array>
#include <cstdint>

// The totals a delivery note or the running-totals snapshot stores; everything else about them
// is derived on reading and never stored.
struct NoteTotals {
    std::array<std::array<std::int32_t, 15>, 4> tot{}; // [quality-1][calibre-1]
    std::int32_t totq5 = 0;
    std::int32_t totpartita = 0; // lot weight; delivery notes only
};

// Sums are kept in 64 bits: sixty 32-bit totals can exceed 32 bits, and a wrapped grand total
// would turn a real lot into zero or negative percentages.
struct NoteFields {
    std::array<std::int64_t, 4> totale{};
    std::int64_t totaleGen = 0;
    std::array<std::array<double, 15>, 4> perc{}; // rounded to hundredths, half to even
    std::array<double, 5> percq{};                // Q1..Q5
    std::array<std::array<double, 15>, 4> ttot{}; // lot weight times the rounded share
    std::array<double, 5> ttotq{};
};

struct SnapshotFields {
    std::array<std::int64_t, 4> totq{};
    std::int64_t totgen = 0;
    std::array<std::array<double, 15>, 4> perc{}; // not rounded
    std::array<double, 5> percq{};
};

// The one routine behind every delivery-note row read (`bolle`).
NoteFields computeNoteFields(const NoteTotals& totals);
// The one routine behind every running-totals row read (`totali_temp`).
SnapshotFields computeSnapshotFields(const NoteTotals& totals);

// The share t of total in hundredths of a per cent, exact, the half going to the even neighbour;
// 0 when total <= 0.
std::int64_t roundedShareHundredths(std::int64_t t, std::int64_t total);

// The fields under their names (`totaleq1`, `Percq1`, `ttot7q3`, `totgen`, ...), for readers that
// go by field name.
void addNoteFieldsByName(const NoteFields& fields, QVariantMap& row);
void addSnapshotFieldsByName(const SnapshotFields& fields, QVariantMap& row);
