/*
 * Tests the tare table window. tareReadingFor caps the chain at 512 cups and derives the R
 * command's range and the time-out from it. The window is opened for chains of several lengths and
 * refreshed, with marked cells showing what was read again. TareReadUnderWay interrupts a 512-cup
 * refresh mid-way with an injected partial answer. It checks cancelling, a read reopened while the
 * old one is still ending, and the time-out. Tests also cover opening against a controller that is
 * off, and the controller reset entry.
 */
#include "ServiceFixture.h"
#include "kl2tabtara.h"

#include <QElapsedTimer>
#include <QHeaderView>
#include <QLabel>
#include <QProgressBar>
#include <QScrollBar>
#include <QTableWidget>

namespace {

using TareTable = ServiceFixture;

// The cup count is the chain capped at 512, the range is "001" followed by the count in three
// digits, and the time-out is 150 per cup: 100 gives 15000, and 512 or 600 give 76800.
TEST(TareReading, TheChainIsAskedForUpToTheCupsTheTableHolds) {
    const struct {
        int chain;
        int cups;
        const char* range;
        long timeout;
    } cases[] = {{100, 100, "001100", 15000},
                 {300, 300, "001300", 45000},
                 {512, 512, "001512", 76800},
                 {600, 512, "001512", 76800}};
    for (const auto& c : cases) {
        const TareReading reading = tareReadingFor(c.chain);
        EXPECT_EQ(reading.cups, c.cups) << c.chain;
        EXPECT_EQ(reading.range, c.range) << c.chain;
        EXPECT_EQ(reading.timeout, c.timeout) << c.chain;
    }
}

// A missing item reads as an empty string, so checks on it fail cleanly instead of crashing.
QString cell(QTableWidget* grid, int row, int column) {
    const QTableWidgetItem* item = grid->item(row, column);
    return item ? item->text() : QString();
}

TEST_F(TareTable, EveryCupOfTheChainIsShownAndRefreshed) {
    const struct {
        int chain;
        int rows;
        const char* command;
        bool tooLong;
    } cases[] = {{100, 100, "R001100\r", false},
                 {300, 300, "R001300\r", false},
                 {600, 512, "R001512\r", true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.chain);
        // Switched on afresh, the machine learns its chain from the installation.
        controller.setPowered(false);
        controller.setPowered(true);
        startConnected(QStringLiteral("\"numtazze\"=\"%1\"\n").arg(c.chain));
        sent();
        choose("TabellaTara");
        // Opening sends the capped R command directly; a 600-cup chain asks for R001512.
        EXPECT_EQ(sent(), c.command);
        QWidget* tareWindow = serviceWindow("tabtara");
        ASSERT_TRUE(tareWindow->isVisible());
        EXPECT_FALSE(serviceWindow("TrasfView")->isVisible());
        // The table reads outside any service mode; the mode stays 0.
        EXPECT_EQ(state().serviceMode, 0);
        // The note shows only when the chain is longer than the table can hold.
        EXPECT_EQ(tareWindow->findChild<QLabel*>(QStringLiteral("NotaTazze"))->isVisible(),
                  c.tooLong);

        auto* grid = tareWindow->findChild<QTableWidget*>(QStringLiteral("StringGrid1"));
        ASSERT_EQ(grid->rowCount(), c.rows);
        ASSERT_EQ(grid->columnCount(), 5);
        const int last = c.rows - 1;
        // The first column numbers the cups from 1 to the row count.
        EXPECT_EQ(cell(grid, 0, 0), "1");
        EXPECT_EQ(cell(grid, last, 0), QString::number(c.rows));
        // Lines 1 and 2 have cups with a tare; lines 3 and 4 are not on this machine.
        for (int row : {0, last}) {
            EXPECT_NE(cell(grid, row, 1).toInt(), 0) << "row " << row;
            EXPECT_EQ(cell(grid, row, 1).size(), 4) << "row " << row;
            EXPECT_EQ(cell(grid, row, 4), "0000") << "row " << row;
        }

        // "Rinfresca" reads the table again into every row, also those past cup 255.
        const QString first = cell(grid, 0, 2);
        const QString lastTare = cell(grid, last, 2);
        // Marks both ends, so the refresh has to rewrite them to match.
        grid->item(0, 2)->setText(QStringLiteral("----"));
        grid->item(last, 2)->setText(QStringLiteral("----"));
        click("Rinfresca", tareWindow);
        EXPECT_EQ(sent(), c.command);
        EXPECT_EQ(cell(grid, 0, 2), first);
        EXPECT_EQ(cell(grid, last, 2), lastTare);
        EXPECT_EQ(state().serviceMode, 0);

        escape(tareWindow);
        EXPECT_FALSE(tareWindow->isVisible());
        EXPECT_TRUE(boxes.errors.isEmpty()) << boxes.errors.join('\n').toStdString();
        window.reset();
    }
}

// The grid's five columns side by side, each under its title, and no tare behind a scroll bar.
TEST_F(TareTable, TheWindowIsWideEnoughForItsFiveColumns) {
    startConnected(QStringLiteral("\"numtazze\"=\"100\"\n"));
    choose("TabellaTara");
    QWidget* tareWindow = serviceWindow("tabtara");
    ASSERT_TRUE(tareWindow->isVisible());
    auto* grid = tareWindow->findChild<QTableWidget*>(QStringLiteral("StringGrid1"));
    QStringList titles;
    for (int column = 1; column < grid->columnCount(); ++column)
        titles << grid->horizontalHeaderItem(column)->text();
    EXPECT_EQ(titles, (QStringList{"L 1", "L 2", "L 3", "L 4"}));
    EXPECT_TRUE(grid->horizontalHeader()->isVisible());
    EXPECT_EQ(grid->horizontalScrollBar()->maximum(), 0);
    const QFontMetrics metrics = grid->fontMetrics();
    // Row 99 is the last row of the 100-cup chain, so its texts are the widest to fit.
    for (int column = 0; column < grid->columnCount(); ++column)
        EXPECT_GE(grid->columnWidth(column), metrics.horizontalAdvance(cell(grid, 99, column)))
            << "column " << column;
    escape(tareWindow);
}

// A read of a long chain that stops in the middle, as a controller does that is switched off
// while it sends: "Rinfresca" of a 512-cup chain whose answer is cut after half the cups, with
// tares on the grid marked, so that a grid filled again shows.
class TareReadUnderWay : public ServiceFixture {
protected:
    void startRefreshing() {
        startConnected(QStringLiteral("\"numtazze\"=\"512\"\n"));
        choose("TabellaTara");
        tareWindow = serviceWindow("tabtara");
        ASSERT_TRUE(tareWindow->isVisible());
        grid = tareWindow->findChild<QTableWidget*>(QStringLiteral("StringGrid1"));
        for (int row : {0, 511})
            grid->item(row, 1)->setText(QStringLiteral("----"));
        transfer = serviceWindow("TrasfView");
        {
            std::lock_guard lock(controllerMutex);
            controller.injectFault(sim::ControllerFault::PartialAnswer);
        }
        auto* refresh = tareWindow->findChild<QPushButton*>(QStringLiteral("Rinfresca"));
        QTest::mouseClick(refresh, Qt::LeftButton);
        auto* progress = transfer->findChild<QProgressBar*>(QStringLiteral("ProgressBar1"));
        ASSERT_TRUE(QTest::qWaitFor([&] { return progress->value() > 0; }, 10000));
        ASSERT_LT(progress->value(), 512);
        ASSERT_TRUE(transfer->isVisible());
        waited.start();
    }
    // The marks still in place show that the grid was not filled from the cut-off read.
    void expectOldGrid() {
        EXPECT_TRUE(tareWindow->isVisible());
        EXPECT_FALSE(transfer->isVisible());
        EXPECT_EQ(cell(grid, 0, 1), "----");
        EXPECT_EQ(cell(grid, 511, 1), "----");
        EXPECT_EQ(state().serviceMode, 0);
    }
    // Returns the controller's state as a one-character string, to compare with stateCode.
    std::string controllerState() {
        std::lock_guard lock(controllerMutex);
        return std::string(1, controller.state());
    }

    QWidget* tareWindow = nullptr;
    QWidget* transfer = nullptr;
    QTableWidget* grid = nullptr;
    // Since the read stopped getting cups.
    QElapsedTimer waited;
};

TEST_F(TareReadUnderWay, AnnullaOrEscapeGivesTheReadUp) {
    // The same give-up path is taken once through the button and once through Escape.
    for (const bool withButton : {true, false}) {
        SCOPED_TRACE(withButton ? "Annulla" : "Escape");
        startRefreshing();
        if (withButton)
            QTest::mouseClick(transfer->findChild<QPushButton*>(QStringLiteral("Annulla")),
                              Qt::LeftButton);
        else
            QTest::keyClick(transfer, Qt::Key_Escape);
        EXPECT_FALSE(transfer->isVisible());
        ASSERT_TRUE(settle());
        // Given up at once, not failed for want of bytes.
        EXPECT_LT(waited.elapsed(), 2000);
        expectOldGrid();
        EXPECT_TRUE(boxes.errors.isEmpty()) << boxes.errors.join('\n').toStdString();
        // The rest of the table, still on its way when the read was given up, is not taken for
        // the status answer.
        state().machineState.stateCode = "?";
        queryNow();
        EXPECT_EQ(state().machineState.stateCode, controllerState());
        escape(tareWindow);
        window.reset();
    }
}

TEST_F(TareReadUnderWay, AReadGivenUpLeavesTheReadOfTheWindowOpenedAgainAlone) {
    startRefreshing();
    QTest::mouseClick(transfer->findChild<QPushButton*>(QStringLiteral("Annulla")), Qt::LeftButton);
    // Closed and opened again before the given-up read has drained the line and ended.
    QTest::keyClick(tareWindow, Qt::Key_Escape);
    {
        std::lock_guard lock(controllerMutex);
        // Holds the answer to the next R, so the new read stays in progress while it is checked.
        controller.holdAnswer("R");
    }
    window->findChild<QAction*>(QStringLiteral("TabellaTara"))->trigger();
    const auto newReadHeld = [this] {
        std::lock_guard lock(controllerMutex);
        return controller.holdingAnswer();
    };
    // The new read goes out once the old one has ended; the old one's end then runs here.
    ASSERT_TRUE(QTest::qWaitFor(newReadHeld, 10000));
    // Lets the old read's queued end run; it must not hide the new read's progress window.
    QCoreApplication::processEvents();
    EXPECT_TRUE(transfer->isVisible()) << "the new read lost its progress window";

    {
        std::lock_guard lock(controllerMutex);
        controller.releaseAnswer();
    }
    // Once the answer is released, the new read completes within 20 s and closes its progress
    // window.
    ASSERT_TRUE(QTest::qWaitFor([this] { return !transfer->isVisible(); }, 20000));
    EXPECT_NE(cell(grid, 0, 1), "----");
    EXPECT_TRUE(boxes.errors.isEmpty()) << boxes.errors.join('\n').toStdString();
    escape(tareWindow);
}

TEST_F(TareReadUnderWay, AControllerThatStopsInTheMiddleFailsTheReadWithinSeconds) {
    startRefreshing();
    // The time-out of a 512-cup table is over a minute.
    ASSERT_TRUE(settle(std::chrono::seconds(10)));
    EXPECT_GE(waited.elapsed(), 2500);
    EXPECT_EQ(boxes.errors,
              QStringList{QStringLiteral("Il comando R non ha ricevuto una risposta corretta")});
    expectOldGrid();
}

TEST_F(TareTable, ReadThatFailsShowsNoTable) {
    startConnected(QStringLiteral("\"numtazze\"=\"2\"\n"));
    // Powered off after connecting, so the R command finds no answer.
    controller.setPowered(false);
    choose("TabellaTara");
    EXPECT_EQ(boxes.errors,
              QStringList{QStringLiteral("Il comando R non ha ricevuto una risposta corretta")});
    EXPECT_FALSE(serviceWindow("tabtara")->isVisible());
    EXPECT_FALSE(serviceWindow("TrasfView")->isVisible());
    EXPECT_EQ(state().serviceMode, 0);
}

TEST_F(TareTable, ControllerResetAsksFirstThenHasTheControllerFoundAgain) {
    startConnected();
    // Waits for a known program, so the reset below has one to clear.
    ASSERT_TRUE(queryUntil([&] { return state().currentProgram != RunState::kUnknownProgram; }));
    // The first question is answered No: nothing is logged and the connection stays.
    boxes.answer = false;
    choose("ResetCentralina");
    EXPECT_EQ(boxes.questions.last(), "Verificare che la macchina sia vuota, premere Sì per "
                                      "eseguire il reset della centralina.");
    EXPECT_FALSE(log().contains("Reset da operatore"));
    EXPECT_TRUE(state().connected);
    EXPECT_FALSE(state().reconfigure);

    boxes.answer = true;
    choose("ResetCentralina");
    EXPECT_TRUE(log().contains(" | Reset da operatore\r\n"));
    EXPECT_FALSE(state().connected);
    EXPECT_EQ(state().currentProgram, RunState::kUnknownProgram);
    EXPECT_TRUE(state().reconfigure);
    EXPECT_TRUE(state().zeroAfterReset);

    sent();
    queryNow();
    const std::string found = sent();
    EXPECT_NE(found.find(">0\r"), std::string::npos) << found; // identified again
    EXPECT_NE(found.find("\rZ\r"), std::string::npos) << found;
    EXPECT_TRUE(state().connected);
    // The query that sent Z clears zeroAfterReset.
    EXPECT_FALSE(state().zeroAfterReset);
}

} // namespace
