/*
 * Tests computeNoteFields and computeSnapshotFields, which turn the per-class totals of a note
 * into shares of the grand total and projections onto the lot weight. totalsOf fills a NoteTotals
 * from a list of cells, and each example checks one probed class: its share in a note, rounded to
 * two decimals, its full share in the running totals, and its projection from the rounded share.
 * Two further tests check quality shares and the names under which the fields are added to a
 * QVariantMap.
 */
#include "NoteFields.h"

#include <gtest/gtest.h>

#include <limits>
#include <vector>

namespace {

struct Cell {
    // A reject cell's quality is ignored; totalsOf puts it in totq5.
    int calibre; // 1..15, or 0 for the reject class
    int quality;
    std::int32_t value;
};

struct Example {
    const char* name;
    std::vector<Cell> cells;
    std::int32_t totpartita;
    Cell probe;          // the class whose fields are checked
    double notePerc;     // rounded share in a delivery note
    double snapshotPerc; // full share in the running totals
    double noteProjected;
    std::int64_t grandTotal;
};

void PrintTo(const Example& e, std::ostream* os) {
    *os << e.name;
}

// Calibre c, quality q goes to tot[q-1][c-1], e.g. {5, 2, 2469} to tot[1][4].
NoteTotals totalsOf(const Example& e) {
    NoteTotals t;
    for (const Cell& c : e.cells) {
        if (c.calibre == 0)
            t.totq5 = c.value;
        else
            t.tot[c.quality - 1][c.calibre - 1] = c.value;
    }
    t.totpartita = e.totpartita;
    return t;
}

// Two cells of kMax give 4294967294, a grand total that needs the 64-bit totaleGen.
constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();

class NoteFieldsExamples : public testing::TestWithParam<Example> {};

// A reject probe reads index 4 of percq and ttotq. A negative or zero grand total leaves every
// share and projection at 0, while a negative class in a positive total gets a negative share, -1
// of 6 giving -16.67.
TEST_P(NoteFieldsExamples, ShareAndProjectionOfOneClass) {
    const Example& e = GetParam();
    const NoteFields note = computeNoteFields(totalsOf(e));
    const SnapshotFields snapshot = computeSnapshotFields(totalsOf(e));
    EXPECT_EQ(note.totaleGen, e.grandTotal);
    EXPECT_EQ(snapshot.totgen, e.grandTotal);
    const bool reject = e.probe.calibre == 0;
    const int q = e.probe.quality - 1;
    const double notePerc = reject ? note.percq[4] : note.perc[q][e.probe.calibre - 1];
    const double snapPerc = reject ? snapshot.percq[4] : snapshot.perc[q][e.probe.calibre - 1];
    const double projected = reject ? note.ttotq[4] : note.ttot[q][e.probe.calibre - 1];
    EXPECT_DOUBLE_EQ(notePerc, e.notePerc);
    EXPECT_DOUBLE_EQ(snapPerc, e.snapshotPerc);
    EXPECT_DOUBLE_EQ(projected, e.noteProjected);
}

// Worked cases: 1 of 3 is 33.333..., rounded to 33.33, and 33.33% of 900 gives 299.97. At an exact
// half the rounding goes to the even digit: 2469 of 20000 is 12.345, giving 12.34, and 2471 of
// 20000 is 12.355, giving 12.36, of which 1000 projects to 123.6.
INSTANTIATE_TEST_SUITE_P(
    Examples, NoteFieldsExamples,
    testing::Values(
        Example{"ThirdOfThree",
                {{1, 1, 1}, {2, 1, 1}, {3, 1, 1}},
                900,
                {2, 1, 0},
                33.33,
                100.0 / 3,
                299.97,
                3},
        Example{"HalfGoesToEvenDown",
                {{5, 2, 2469}, {1, 3, 20000 - 2469}},
                0,
                {5, 2, 0},
                12.34,
                12.345,
                0,
                20000},
        Example{"HalfGoesToEvenUp",
                {{5, 2, 2471}, {1, 3, 20000 - 2471}},
                1000,
                {5, 2, 0},
                12.36,
                12.355,
                123.6,
                20000},
        Example{"LargeTotals",
                {{7, 4, 300000}, {8, 4, 300000}},
                10,
                {7, 4, 0},
                50.0,
                50.0,
                5.0,
                600000},
        Example{"OnlyReject", {{0, 5, 1234}}, 50, {0, 5, 0}, 100.0, 100.0, 50.0, 1234},
        Example{"OnlyRejectLeavesCalibresAtZero", {{0, 5, 1234}}, 50, {1, 1, 0}, 0, 0, 0, 1234},
        Example{"NegativeGrandTotal", {{1, 1, 5}, {0, 5, -10}}, 900, {1, 1, 0}, 0, 0, 0, -5},
        Example{"AllZeroWithLotWeight", {}, 900, {1, 1, 0}, 0, 0, 0, 0},
        Example{"BeyondThirtyTwoBits",
                {{1, 1, kMax}, {2, 1, kMax}},
                kMax,
                {1, 1, 0},
                50.0,
                50.0,
                kMax / 2.0,
                2 * std::int64_t{kMax}},
        Example{"NegativeClassInPositiveGrandTotal",
                {{1, 1, -1}, {2, 1, 7}},
                0,
                {1, 1, 0},
                -16.67,
                -100.0 / 6,
                0,
                6}),
    [](const testing::TestParamInfo<Example>& info) { return info.param.name; });

TEST(NoteFields, QualitySharesAndProjectionsUseTheRoundedValues) {
    NoteTotals t;
    // The first three calibres of quality 1 at 1 each: a quality total of 3, all of the grand
    // total, projecting onto the full 900.
    t.tot[0] = {1, 1, 1};
    t.totpartita = 900;
    const NoteFields f = computeNoteFields(t);
    EXPECT_EQ(f.totale[0], 3);
    EXPECT_DOUBLE_EQ(f.percq[0], 100.0);
    EXPECT_DOUBLE_EQ(f.ttotq[0], 900.0);
    EXPECT_DOUBLE_EQ(f.percq[1], 0.0);
}

TEST(NoteFields, FieldNamesSpellTheFirstQualityShareOfANoteWithCapitalP) {
    NoteTotals t;
    t.tot[2][6] = 4;
    t.totq5 = 4;
    QVariantMap note;
    // Note fields spell the first quality share "Percq1", snapshot fields "percq1". perc7q3 is
    // tot[2][6] with 4 of 8, 50%, and the 4 rejects are the other half; ttot15q4 is present
    // although its class is empty.
    addNoteFieldsByName(computeNoteFields(t), note);
    EXPECT_TRUE(note.contains("Percq1"));
    EXPECT_FALSE(note.contains("percq1"));
    EXPECT_DOUBLE_EQ(note.value("perc7q3").toDouble(), 50.0);
    EXPECT_DOUBLE_EQ(note.value("percq5").toDouble(), 50.0);
    EXPECT_EQ(note.value("totale_gen").toLongLong(), 8);
    EXPECT_TRUE(note.contains("ttot15q4"));

    QVariantMap snapshot;
    addSnapshotFieldsByName(computeSnapshotFields(t), snapshot);
    EXPECT_TRUE(snapshot.contains("percq1"));
    EXPECT_FALSE(snapshot.contains("Percq1"));
    EXPECT_EQ(snapshot.value("totq3").toLongLong(), 4);
    EXPECT_EQ(snapshot.value("totgen").toLongLong(), 8);
}

} // namespace
