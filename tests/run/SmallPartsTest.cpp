#include "CommandLine.h"
#include "RejectErrorMap.h"
#include "errmap.h"

#include <QCheckBox>
#include <gtest/gtest.h>

namespace {

TEST(CommandLine, OldBoardsOnlyWithMinusOFirst) {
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
    for (const QCheckBox* box : map.findChildren<QCheckBox*>()) {
        if (box->isChecked())
            ticked << box->text();
    }
    ticked.sort();
    EXPECT_EQ(ticked, QStringList({QStringLiteral("Doppia manca 1 rele o 1 sensore di carico"),
                                   QStringLiteral("comandi J/K errati")}));
    EXPECT_EQ(map.findChildren<QCheckBox*>().size(), 12);
}

} // namespace
