/*
 * Tests three small window parts: the command-line switch for old boards, the check boxes of the
 * error map, and the clickable status panels under a status bar.
 */
#include "CommandLine.h"
#include "RejectErrorMap.h"
#include "StatusPanels.h"
#include "errmap.h"

#include <QCheckBox>
#include <QLabel>
#include <QSignalSpy>
#include <QStatusBar>
#include <QTest>
#include <gtest/gtest.h>

namespace {

TEST(CommandLine, OldBoardsOnlyWithMinusOFirst) {
    // Only -o as the first argument after the program name turns the mode on. A -o placed later,
    // or an upper-case -O, leaves it off.
    const struct {
        QStringList arguments;
        bool oldBoards;
    } cases[] = {{{"Orv"}, false},
                 {{"Orv", "-o"}, true},
                 {{"Orv", "-x", "-o"}, false},
                 {{"Orv", "-O"}, false}};
    for (const auto& c : cases)
        EXPECT_EQ(oldBoardModeRequested(c.arguments), c.oldBoards)
            << c.arguments.join(' ').toStdString();
}

TEST(ErrorMap, TicksExactlyTheReportedCodesItShows) {
    TErr_map map;
    std::array<bool, cPellix::kErrorCodes> flags{};
    flags[7] = true;
    flags[11] = true;
    flags[42] = true; // reported, but not on the map
    map.showFlags(flags);
    QStringList ticked;
    // Only boxes that the map shows can be ticked. Of the three flags raised, just two boxes end
    // up checked, out of the map's 12 boxes in all.
    for (const QCheckBox* box : map.findChildren<QCheckBox*>()) {
        if (box->isChecked())
            ticked << box->text();
    }
    ticked.sort();
    EXPECT_EQ(ticked, QStringList({QStringLiteral("Doppia manca 1 rele o 1 sensore di carico"),
                                   QStringLiteral("comandi J/K errati")}));
    EXPECT_EQ(map.findChildren<QCheckBox*>().size(), 12);
}

TEST(StatusPanels, OneClickAnywhereOnTheBarIsOneClick) {
    QStatusBar bar;
    StatusPanels panels(&bar);
    bar.resize(1000, 24);
    bar.show();
    QSignalSpy clicks(&panels, &StatusPanels::clicked);
    QTest::mouseClick(bar.findChild<QLabel*>(QStringLiteral("Panel4")), Qt::LeftButton);
    // A click at x 990 on the 1000-wide bar lands near its right edge rather than on the named
    // label. It must still emit clicked once, so the two clicks count as two.
    QTest::mouseClick(&bar, Qt::LeftButton, {}, QPoint(990, 12));
    EXPECT_EQ(clicks.count(), 2);
}

} // namespace
