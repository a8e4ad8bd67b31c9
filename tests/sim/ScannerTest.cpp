/*
 * One check of sim::Scanner: each scanned code leaves once, in order, ended by CR LF, and bytes it
 * receives are ignored.
 */
#include "Scanner.h"

#include <gtest/gtest.h>

TEST(ScannerTest, EachCodeLeavesOnceEndedByCrLf) {
    sim::Scanner scanner;
    const sim::Clock::time_point now{};
    scanner.scan("8001234567890");
    scanner.scan("LOT 7");
    scanner.receive("ignored\r", now);
    EXPECT_EQ(scanner.takeOutput(now), "8001234567890\r\nLOT 7\r\n");
    EXPECT_EQ(scanner.takeOutput(now), "");
}
