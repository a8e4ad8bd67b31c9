#include "PrintRequest.h"

#include <gtest/gtest.h>
#include <optional>

namespace {

struct Request {
    const char* name;
    QByteArray bytes;
    std::optional<int> note;
};

class PrintRequestNumber : public testing::TestWithParam<Request> {};

TEST_P(PrintRequestNumber, FollowsThePlatformsIntegerRules) {
    EXPECT_EQ(requestedNote(GetParam().bytes), GetParam().note);
}

INSTANTIATE_TEST_SUITE_P(
    Requests, PrintRequestNumber,
    testing::Values(Request{"ModeP", "P15", 15}, Request{"AnyModeLetter", "X15", 15},
                    Request{"LeadingBlanks", "P  15", 15}, Request{"Sign", "P-3", -3},
                    Request{"Hexadecimal", "P$1F", 31}, Request{"LineEnd", "P15\r\n", {}},
                    Request{"TrailingBlank", "P15 ", {}}, Request{"SingleByte", "P", {}},
                    Request{"Letters", "P1a", {}}, Request{"Beyond32Bits", "P2147483648", {}},
                    Request{"Empty", "", {}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(PrintRequest, IsTheModeLetterAndTheNumber) {
    EXPECT_EQ(printRequest(15), "P15");
}

TEST(PrintRequest, InvalidOneIsShownOnOneLine) {
    EXPECT_EQ(invalidRequestMessage("P15\r\n"), "'15\\r\\n' is not a valid integer value");
    const QString flood = invalidRequestMessage("P" + QByteArray(5000, 'x'));
    EXPECT_LT(flood.size(), 120);
    EXPECT_TRUE(flood.contains(QStringLiteral("5000"))) << flood.toStdString();
}

} // namespace
