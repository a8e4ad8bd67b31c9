/*
 * Checks the one-line text protocol between a print client and the report printer. A request is
 * one mode byte followed by a number, and `requestedNote` reads that number or rejects the
 * request. An answer is "OK" or "ERR", then the number (or "?" when none was read), then an
 * optional remark, ending in CRLF. The builders and `readPrintAnswer` are tested against the same
 * line shapes, so what one side writes the other reads back. Table-driven cases name each
 * generated test after the row's `name`.
 */
#include "PrintRequest.h"

#include <gtest/gtest.h>
#include <optional>

// An answer as its line reads; found by the test's printer next to PrintAnswer.
static void PrintTo(const PrintAnswer& a, std::ostream* os) {
    *os << (a.printed ? "OK " : "ERR ") << (a.note ? std::to_string(*a.note) : "?") << " "
        << a.text.toStdString();
}

namespace {

// One request case: the raw bytes received and the note number they must yield, or nothing when
// the request is rejected.
struct Request {
    const char* name;
    QByteArray bytes;
    std::optional<int> note;
};

class PrintRequestNumber : public testing::TestWithParam<Request> {};

TEST_P(PrintRequestNumber, FollowsThePlatformsIntegerRules) {
    // The table shows the first byte is skipped whatever it is, and leading blanks, a sign and a
    // `$` hexadecimal prefix are read ("P$1F" gives 31). Any byte left after the number rejects
    // the request, even a line end or a blank, and 2147483648 (one past the 32-bit maximum) is
    // rejected too.
    EXPECT_EQ(requestedNote(GetParam().bytes), GetParam().note);
}

// The lambda makes each row's `name` the test's suffix, so names must be unique and use only
// letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Requests, PrintRequestNumber,
    testing::Values(Request{"ModeP", "P15", 15}, Request{"AnyModeLetter", "X15", 15},
                    Request{"LeadingBlanks", "P  15", 15}, Request{"Sign", "P-3", -3},
                    Request{"Hexadecimal", "P$1F", 31}, Request{"LineEnd", "P15\r\n", {}},
                    Request{"TrailingBlank", "P15 ", {}}, Request{"SingleByte", "P", {}},
                    Request{"Letters", "P1a", {}}, Request{"Beyond32Bits", "P2147483648", {}},
                    Request{"Empty", "", {}}),
    [](const auto& info) { return std::string(info.param.name); });

// The request puts the mode letter P before the decimal number, in the form `requestedNote` reads
// back.
TEST(PrintRequest, IsTheModeLetterAndTheNumber) {
    EXPECT_EQ(printRequest(15), "P15");
}

TEST(PrintRequest, InvalidOneIsShownOnOneLine) {
    // Only the part after the mode byte is quoted, and the CR and LF appear as the escapes \r and
    // \n, so the message stays on one line.
    EXPECT_EQ(invalidRequestMessage("P15\r\n"), "'15\\r\\n' is not a valid integer value");
    // A 5000-byte value must shrink to under 120 characters while the message still states the
    // length 5000.
    const QString flood = invalidRequestMessage("P" + QByteArray(5000, 'x'));
    EXPECT_LT(flood.size(), 120);
    EXPECT_TRUE(flood.contains(QStringLiteral("5000"))) << flood.toStdString();
}

TEST(PrintAnswer, IsOneLineOfBoundedLength) {
    // With no remark, no blank follows the number.
    EXPECT_EQ(printedAnswer(15), "OK 15\r\n");
    EXPECT_EQ(printedAnswer(15, QStringLiteral("copia PDF non scritta")),
              "OK 15 copia PDF non scritta\r\n");
    EXPECT_EQ(refusedAnswer(15, QStringLiteral("errore bolla in stampa")),
              "ERR 15 errore bolla in stampa\r\n");
    // Without a number, "?" takes its place, and the remark is kept as given.
    EXPECT_EQ(refusedAnswer(std::nullopt, QStringLiteral("'' is not a valid integer value")),
              "ERR ? '' is not a valid integer value\r\n");
    // Line breaks inside a remark cannot end the answer early: the CR and LF between words become
    // two blanks, the final LF leaves nothing, and only the closing CRLF remains.
    EXPECT_EQ(refusedAnswer(3, QStringLiteral("una\r\ndue\n")), "ERR 3 una  due\r\n");
    // Three bytes a character: cut within the bound, never inside a character.
    const QByteArray cut = refusedAnswer(3, QString(600, QChar(0x20AC)));
    // The bound covers the whole line, CRLF included, though the 600 euro signs need 1800 bytes of
    // UTF-8.
    EXPECT_LE(cut.size(), kLongestAnswer);
    EXPECT_TRUE(cut.endsWith("\r\n"));
    // Decoding and re-encoding gives back the same bytes only if no three-byte character was split
    // by the cut.
    EXPECT_EQ(QString::fromUtf8(cut).toUtf8(), cut);
    EXPECT_EQ(cut.count('\n'), 1);
}

// One client-side case: a received line and the answer it must be read as, or nothing when the
// line is refused.
struct AnswerLine {
    const char* name;
    QByteArray line;
    std::optional<PrintAnswer> read;
};

class PrintAnswerLines : public testing::TestWithParam<AnswerLine> {};

TEST_P(PrintAnswerLines, AreReadByTheClient) {
    // The table shows that a bare LF also ends a line, while a line with no ending, another first
    // word, a missing or non-numeric number, or "?" after OK is refused.
    EXPECT_EQ(readPrintAnswer(GetParam().line), GetParam().read);
}

INSTANTIATE_TEST_SUITE_P(
    Lines, PrintAnswerLines,
    testing::Values(AnswerLine{"Printed", "OK 15\r\n", PrintAnswer{true, 15, {}}},
                    AnswerLine{"PrintedWithARemark", "OK 15 copia PDF non scritta\r\n",
                               PrintAnswer{true, 15, QStringLiteral("copia PDF non scritta")}},
                    AnswerLine{"Refused", "ERR 15 errore bolla in stampa\r\n",
                               PrintAnswer{false, 15, QStringLiteral("errore bolla in stampa")}},
                    AnswerLine{"RefusedUnread", "ERR ? non valida\r\n",
                               PrintAnswer{false, std::nullopt, QStringLiteral("non valida")}},
                    AnswerLine{"LineFeedAlone", "OK 15\n", PrintAnswer{true, 15, {}}},
                    AnswerLine{"NoLineEnd", "OK 15", std::nullopt},
                    AnswerLine{"OtherWord", "KO 15\r\n", std::nullopt},
                    AnswerLine{"NoNumber", "OK\r\n", std::nullopt},
                    AnswerLine{"PrintedUnread", "OK ?\r\n", std::nullopt},
                    AnswerLine{"NotANumber", "OK 1a\r\n", std::nullopt}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
