#include "ExportLine.h"
#include "ExportFile.h"

#include <QRegularExpression>
#include <gtest/gtest.h>

namespace {

// Lot 1234 of producer 7 with program 03 and no barcode: 1500 kg, a quarter of it in calibre 1 of
// quality 1 and the rest in a class the line leaves out.
NoteView exampleNote(const QString& bolla = QStringLiteral("1234")) {
    StoredNote note;
    note.num = 1;
    note.bolla = bolla;
    note.programma = QStringLiteral("03");
    note.produttore = QStringLiteral("7");
    note.totals.tot[0][0] = 250;
    note.totals.tot[1][1] = 750;
    note.totals.totpartita = 1500;
    return {note, computeNoteFields(note.totals)};
}

QByteArray exampleLine() {
    const QByteArray nineZeros = QByteArray("      0.00,").repeated(9);
    return "    1234, 03,                  ,    7,   1500.00,    375.00," + nineZeros +
           "      0.00,      0.00,     25.00," + nineZeros + "      0.00,      0.00\r\n";
}

TEST(ExportLine, ExampleNoteGivesTheExactLine) {
    EXPECT_EQ(exportLine(exampleNote(), QStringLiteral(".")), exampleLine());
}

TEST(ExportLine, LongerNoteNumberIsWrittenWholeAndMovesTheRestOfTheLine) {
    const QByteArray shortLine = exportLine(exampleNote(), QStringLiteral("."));
    const QByteArray longLine =
        exportLine(exampleNote(QStringLiteral("123456789012")), QStringLiteral("."));
    EXPECT_EQ(longLine, "123456789012" + shortLine.mid(8));
    EXPECT_EQ(longLine.size(), shortLine.size() + 4);
}

TEST(ExportLine, RegionalDecimalCommaIsUsedUnchanged) {
    EXPECT_EQ(exportLine(exampleNote(), QStringLiteral(",")), exampleLine().replace('.', ','));
}

TEST(ExportLine, TextsAreWrittenInEightBits) {
    NoteView note = exampleNote(QStringLiteral("Però-€"));
    const QByteArray line = exportLine(note, QStringLiteral("."));
    EXPECT_TRUE(line.startsWith("  Per\xf2-?,")) << line.constData();
}

struct Rounding {
    const char* name;
    double value;
    const char* text;
};

void PrintTo(const Rounding& r, std::ostream* os) {
    *os << r.name;
}

class TwoDecimals : public testing::TestWithParam<Rounding> {};

TEST_P(TwoDecimals, RoundsTheDecimalValueHalfAwayFromZero) {
    EXPECT_EQ(twoDecimals(GetParam().value, QStringLiteral(".")), GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(Values, TwoDecimals,
                         testing::Values(Rounding{"ExactHalfHeldBelowIt", 3 * 33.50 / 100, "1.01"},
                                         Rounding{"ScaledThird", 900 * 33.33 / 100, "299.97"},
                                         Rounding{"FourDecimalsDown", 7 * 12.34 / 100, "0.86"},
                                         Rounding{"Zero", 0.0, "0.00"},
                                         Rounding{"NegativeRoundedToZero", -0.004, "0.00"},
                                         Rounding{"NegativeLotWeight", -5.0, "-5.00"},
                                         Rounding{"LargestLotWeight", 2147483647.0,
                                                  "2147483647.00"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(ExportFileName, IsTheShortDateWithUnderscores) {
    const QString name = exportFileName(QDate(2026, 12, 3));
    const QRegularExpression form(QStringLiteral("^(03_12_2026|12_03_2026|2026_12_03)\\.txt$"));
    EXPECT_TRUE(form.match(name).hasMatch()) << name.toStdString();
}

} // namespace
