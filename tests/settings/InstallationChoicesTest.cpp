/*
 * Covers three installation helpers: language codes and their menu positions, serial port item
 * texts and port numbers, and salted service password hashes with their match rules.
 */
#include "LanguageCodes.h"
#include "SerialPortChoice.h"
#include "ServicePassword.h"

#include <gtest/gtest.h>

namespace {

TEST(LanguageCodes, MenuOrderAndUnknownCodes) {
    const char* codes[] = {"it", "uk", "es", "pt", "fr", "de", "el"};
    for (int i = 0; i < kLanguageCount; ++i) {
        EXPECT_EQ(languageMenuIndex(codes[i]), i);
        EXPECT_EQ(languageCodeAt(i), codes[i]);
    }
    EXPECT_EQ(languageMenuIndex("en"), std::nullopt);
    EXPECT_EQ(languageMenuIndex("IT"), std::nullopt);
    EXPECT_EQ(languageCodeAt(kLanguageCount), "");
}

TEST(SerialPortChoice, ItemTextsToPortNumbers) {
    const struct {
        const char* item;
        int port;
    } cases[] = {
        {"COM1", 1},   {"COM9", 9}, {"COM12", 12}, {"non abilitata", 0},
        {"COM100", 0}, {"COM", 5},  {"", 5},       {"xyzw", 5},
    };
    for (const auto& c : cases) {
        // A COM text with a number gives that port, but COM100 gives 0 like the disabled item;
        // text without a number gives the fallback passed as the second argument.
        EXPECT_EQ(portFromItemText(c.item, 5), c.port) << c.item;
    }
    EXPECT_EQ(portItemText(3), "COM3");
    EXPECT_EQ(portItemText(0), "non abilitata");
}

TEST(ServicePassword, HashesAreSaltedAndCompareExactly) {
    const QString first = hashServicePassword("Ab12");
    const QString second = hashServicePassword("Ab12");
    // The salt makes two hashes of one password differ, so hashes must be compared through
    // servicePasswordMatches and not as strings.
    EXPECT_NE(first, second);
    EXPECT_TRUE(isServicePasswordHash(first));
    EXPECT_TRUE(servicePasswordMatches(first, "Ab12"));
    EXPECT_TRUE(servicePasswordMatches(second, "Ab12"));
    for (const char* wrong : {"ab12", "Ab12 "}) {
        EXPECT_FALSE(servicePasswordMatches(first, wrong)) << wrong;
    }
}

TEST(ServicePassword, DefaultDigitClearTextsAndDamagedHashes) {
    EXPECT_TRUE(servicePasswordMatches(defaultServicePasswordHash(), kDefaultServiceDigit));
    EXPECT_FALSE(servicePasswordMatches(defaultServicePasswordHash(), "1"));
    // A stored value that is not a hash is compared as clear text, but an empty one matches
    // nothing.
    EXPECT_TRUE(servicePasswordMatches("1", "1"));
    EXPECT_FALSE(servicePasswordMatches("", ""));
    // Malformed hashes: no fields, a non-numeric or zero second field, or an empty last field;
    // each fails even against its own text.
    for (const char* damaged : {"pbkdf2-sha256$", "pbkdf2-sha256$x$AAAA$AAAA",
                                "pbkdf2-sha256$0$AAAA$AAAA", "pbkdf2-sha256$1000$AAAA$"}) {
        EXPECT_FALSE(servicePasswordMatches(damaged, damaged)) << damaged;
    }
}

} // namespace
