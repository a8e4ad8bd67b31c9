/*
 * Pins the install string built from MachineSettings, which is a fixed-order base of zero-padded
 * fields plus an optional three-character tail from the tare mode and magnet time. It also pins
 * the tare menu items that set that mode. Each test changes a few fields and compares the exact
 * text.
 */
#include "InstallString.h"
#include "MachineSettings.h"
#include "TareMode.h"

#include <gtest/gtest.h>

namespace {

// Expected base for defaults, read with the layout PlacesEveryField pins: numlinee 2, numuscite
// 08, numtazze 100, zeroencoder 00, each inenc/fienc pair 20 then 80, each kpeso 1000, one digit,
// apermagn 50, and thirty two-digit uscita values. That gives 1+2+3+2+16+16+1+2+60 = 103
// characters.
const QString kDefaultBase = "2"
                             "08"
                             "100"
                             "00"
                             "2080208020802080"
                             "1000100010001000"
                             "0"
                             "50" +
                             QString(60, u'0');

TEST(InstallString, DefaultsGiveTheBaseAndTail) {
    const MachineSettings settings;
    ASSERT_EQ(kDefaultBase.size(), 103);
    EXPECT_EQ(installStringBase(settings), kDefaultBase);
    EXPECT_EQ(installStringTail(settings), "L50");
}

TEST(InstallString, WideNumbersPushTheFieldsRight) {
    MachineSettings settings;
    // A fourth digit is not cut. "1000" takes the place of "100", every later field moves one
    // character right, and the base grows to 104.
    settings.numtazze = 1000;
    const QString base = installStringBase(settings);
    EXPECT_EQ(base.size(), 104);
    EXPECT_EQ(base.left(10), "2081000002");
    EXPECT_EQ(base.mid(6), kDefaultBase.mid(5));
}

TEST(InstallString, PlacesEveryField) {
    MachineSettings s;
    s.numlinee = 4;
    s.numuscite = 12;
    s.numtazze = 7;
    s.zeroencoder = 3;
    s.inenc = {1, 2, 3, 4};
    s.fienc = {91, 92, 93, 94};
    s.kpeso = {1, 22, 333, 4444};
    s.tipoatt = 2;
    s.apermagn = 5;
    s.uscita[0] = 9;
    s.uscita[29] = 77;
    EXPECT_EQ(installStringBase(s), "4"
                                    "12"
                                    "007"
                                    "03"
                                    "0191029203930494"
                                    "0001002203334444"
                                    "1"
                                    "05"
                                    "09" +
                                        QString(56, u'0') + "77");
}

TEST(InstallString, TailCarriesTareLetterAndMagnetTime) {
    const struct {
        bool taratazza;
        bool tarainc;
        int step;
        int magnet;
        const char* tail;
    } cases[] = {
        {false, false, 1, 50, "L50"}, {false, true, 3, 5, "L05"}, {true, false, 3, 0, "T00"},
        {true, true, 3, 100, "3100"}, {true, true, 6, -5, "6-5"},
    };
    // The letter is L without taratazza and T with taratazza alone; with both flags set, the
    // lev_dtara digit takes its place. The magnet time is padded to two digits but never cut, so
    // 100 gives three characters and -5 stays -5.
    for (const auto& c : cases) {
        MachineSettings s;
        s.taratazza = c.taratazza;
        s.tarainc = c.tarainc;
        s.lev_dtara = c.step;
        s.durata_magneti = c.magnet;
        EXPECT_EQ(installStringTail(s), c.tail);
    }
}

TEST(InstallString, OnlyNewerBoardsGetTheTail) {
    MachineSettings s;
    EXPECT_EQ(buildInstallString(s), kDefaultBase);
    s.withInstallTail = true;
    EXPECT_EQ(buildInstallString(s), kDefaultBase + "L50");
}

TEST(TareItems, EachItemSelectsItsModeAndBack) {
    const QStringList items = tareItems();
    ASSERT_EQ(items.size(), 8);
    EXPECT_EQ(items.front(), "TARA/LINEA");
    EXPECT_EQ(items[1], "TARA/TAZZA");
    EXPECT_EQ(items.back(), "TARA INC.(6gr)");
    for (int i = 0; i < items.size(); ++i) {
        MachineSettings s;
        setTareFromItem(s, i);
        EXPECT_EQ(tareItemIndex(s), i);
    }
    MachineSettings s;
    setTareFromItem(s, 4);
    // Index 8 is past the eight items, so it leaves the mode set by item 4, whose tail shows both
    // flags with step 3.
    setTareFromItem(s, 8);
    EXPECT_EQ(tareItemIndex(s), 4);
    EXPECT_EQ(installStringTail(s), "350");
}

} // namespace
