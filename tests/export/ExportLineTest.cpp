/*
 * Checks the bytes exportLine gives for a note, and the helpers it rests on: toWindows1252,
 * twoDecimals and exportFileName. exampleNote builds a StoredNote and pairs it with
 * computeNoteFields of its totals into the NoteView that exportLine takes. exampleLine is the line
 * expected for that note, and the other line tests alter it or compare against it. The
 * parameterized suites name each case by the name field of their structs, through PrintTo and the
 * naming lambda.
 */
#include "ExportLine.h"
#include "ExportFile.h"
#include "Windows1252.h"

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
    // The expected figures follow from these cells: 250 of the 1000 kg is 25.00 in the share
    // field, and scaled to the 1500 kg lot it is 375.00 in the weight field.
    note.totals.tot[0][0] = 250;
    note.totals.tot[1][1] = 750;
    note.totals.totpartita = 1500;
    return {note, computeNoteFields(note.totals)};
}

QByteArray exampleLine() {
    // Nine fields of ten characters each, each followed by its comma.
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
    // A 12-character number overflows the 8-character field by 4. Everything after the padded "
    // 1234" stays the same byte for byte.
    EXPECT_EQ(longLine, "123456789012" + shortLine.mid(8));
    EXPECT_EQ(longLine.size(), shortLine.size() + 4);
}

TEST(ExportLine, RegionalDecimalCommaIsUsedUnchanged) {
    EXPECT_EQ(exportLine(exampleNote(), QStringLiteral(",")), exampleLine().replace('.', ','));
}

TEST(ExportLine, TextsAreWrittenInWindows1252) {
    NoteView note = exampleNote(QStringLiteral("Però-€"));
    const QByteArray line = exportLine(note, QStringLiteral("."));
    // "Però-€" is six characters, so two spaces pad it to the eight of the field; ò becomes 0xF2
    // and € becomes 0x80.
    EXPECT_TRUE(line.startsWith("  Per\xf2-\x80,")) << line.constData();
}

// The export writes what is stored: a "," in a note number archived before the editor refused it
// still moves the line on by a field, as it always did.
TEST(ExportLine, StoredTextsAreWrittenAsTheyAre) {
    const QByteArray line = exportLine(exampleNote(QStringLiteral("12,4")), QStringLiteral("."));
    EXPECT_TRUE(line.startsWith("    12,4, 03,")) << line.constData();
    // A line has 29 fields and so 28 commas; the one inside "12,4" makes 29.
    EXPECT_EQ(line.count(','), 29);
}

// A note archived with a total below 0 makes its grand total tiny and its shares and scaled
// weights huge: they are written with the digits the calculated fields hold, never the overflow
// of a rounding.
TEST(ExportLine, HugeFiguresOfANoteWithWeightsBelowZeroAreWrittenAsHeld) {
    StoredNote note;
    note.bolla = QStringLiteral("1");
    note.programma = QStringLiteral("01");
    note.produttore = QStringLiteral("1");
    // tot[0][0] plus tot[0][1] is 1, so the first cell's share is 2147483647 × 100 =
    // 214748364700.00. Its scaled weight is 2147483647 × 2147483647, written as the nearest
    // double.
    note.totals.tot[0][0] = 2147483647;
    note.totals.tot[0][1] = -2147483646;
    note.totals.totpartita = 2147483647;
    const QList<QByteArray> fields =
        exportLine({note, computeNoteFields(note.totals)}, QStringLiteral("."))
            .trimmed()
            .split(',');
    // trimmed drops the padding and the closing "\r\n", so split yields exactly the 29 fields.
    ASSERT_EQ(fields.size(), 29);
    EXPECT_EQ(fields[5].trimmed(), "4611686014132420608.00");
    EXPECT_EQ(fields[6].trimmed(), "-4611686011984936960.00");
    EXPECT_EQ(fields[17].trimmed(), "214748364700.00");
    EXPECT_EQ(fields[18].trimmed(), "-214748364600.00");
}

struct Encoding {
    const char* name;
    QString text;
    QByteArray bytes;
};

void PrintTo(const Encoding& e, std::ostream* os) {
    *os << e.name;
}

class Windows1252 : public testing::TestWithParam<Encoding> {};

TEST_P(Windows1252, WritesEachCharacterAsTheCodePageHasIt) {
    EXPECT_EQ(toWindows1252(GetParam().text), GetParam().bytes);
}

INSTANTIATE_TEST_SUITE_P(
    Characters, Windows1252,
    testing::Values(
        Encoding{"Ascii", QStringLiteral("A1,\r\n"), "A1,\r\n"},
        Encoding{"Latin1Letters", QStringLiteral("Però à ÿ ©"), "Per\xf2 \xe0 \xff \xa9"},
        Encoding{"EuroAndTypography", QStringLiteral("€‚ƒ„…†‡ˆ‰‹‘’“”•–—˜™›"),
                 "\x80\x82\x83\x84\x85\x86\x87\x88\x89\x8b\x91\x92\x93\x94\x95\x96"
                 "\x97\x98\x99\x9b"},
        Encoding{"LettersOfTheHighBlock", QStringLiteral("ŠšŒœŽžŸ"),
                 "\x8a\x9a\x8c\x9c\x8e\x9e\x9f"},
        Encoding{"ControlCharactersOfTheHighBlock",
                 QString(QChar(0x80)) + QChar(0x81) + QChar(0x9f), "???"},
        Encoding{"OutsideTheCodePage", QStringLiteral("Ωą中"), "???"},
        Encoding{"OneMarkForACharacterBeyondSixteenBits", QStringLiteral("a🍎b"), "a?b"}),
    [](const auto& info) { return std::string(info.param.name); });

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

INSTANTIATE_TEST_SUITE_P(
    Values, TwoDecimals,
    testing::Values(Rounding{"ExactHalfHeldBelowIt", 3 * 33.50 / 100, "1.01"},
                    Rounding{"ScaledThird", 900 * 33.33 / 100, "299.97"},
                    Rounding{"FourDecimalsDown", 7 * 12.34 / 100, "0.86"},
                    Rounding{"Zero", 0.0, "0.00"},
                    Rounding{"NegativeRoundedToZero", -0.004, "0.00"},
                    Rounding{"NegativeLotWeight", -5.0, "-5.00"},
                    Rounding{"LargestLotWeight", 2147483647.0, "2147483647.00"},
                    Rounding{"HighestWithHundredths", 90071992547409.91, "90071992547409.91"},
                    Rounding{"BeyondHundredths", 1e17, "100000000000000000.00"},
                    Rounding{"BeyondSixtyFourBits", -1e20, "-100000000000000000000.00"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ExportFileName, IsTheShortDateWithUnderscores) {
    const QString name = exportFileName(QDate(2026, 12, 3));
    // The short date form follows the system locale, so all three orders of day, month and year
    // are accepted.
    const QRegularExpression form(QStringLiteral("^(03_12_2026|12_03_2026|2026_12_03)\\.txt$"));
    EXPECT_TRUE(form.match(name).hasMatch()) << name.toStdString();
}

} // namespace
