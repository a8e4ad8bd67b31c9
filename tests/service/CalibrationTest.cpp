/*
 * Drives the line-calibration service window through the fixture: the technician's clicks and
 * typing go in, and the tests check the commands sent to the simulated controller, the fields
 * shown, and the weight factors kept in memory and in settings.reg. Each test opens the window
 * with startConnected and choose before touching it. A stream starts with "Inizia", ends with ESC
 * from "Fine" or from closing, and only "Salva" keeps the proposed factors.
 */
#include "CalibrationAnimation.h"
#include "NumberText.h"
#include "ServiceFixture.h"

namespace {

using Calibration = ServiceFixture;

// The factors as the settings file now holds them.
std::array<int, 4> storedFactors() {
    // Reads the file anew instead of the window's settings, so the check proves the factors were
    // written to disk.
    FileSettingsStore store(QStringLiteral("settings.reg"));
    MachineSettings stored;
    loadSettings(stored, store);
    return stored.kpeso;
}

TEST_F(Calibration, StreamedFactorsAreSavedAndSent) {
    // A KL3-1 board takes the factors on their own; the others with the installation.
    for (const int board : {2, 3}) {
        SCOPED_TRACE(board);
        controller.setBoard(board, "KL3 SIM 1.00");
        startConnected();
        choose("Calibrazione");
        QWidget* calibration = serviceWindow("Calibrazione_Linee");
        ASSERT_TRUE(calibration->isVisible());
        EXPECT_EQ(boxes.questions.last(),
                  "Verificare che la macchina sia vuota, premere Sì per eseguire la calibrazione.");
        EXPECT_EQ(state().serviceMode, 3);
        EXPECT_EQ(text("PesoCamp"), "200");
        EXPECT_EQ(text("Kappa1"), "1000");

        // Drains what opening the window sent, so the next check sees only the start command.
        sent();
        click("Inizia", calibration);
        EXPECT_EQ(sent(), "P200\r");
        EXPECT_TRUE(calibration->findChild<CalibrationAnimation*>()->isRunning());
        // The two lines of the machine report in turn, one record per tick.
        ASSERT_TRUE(
            tickUntil([&] { return !text("NPass1").isEmpty() && !text("NPass2").isEmpty(); }));
        EXPECT_EQ(text("NPass3"), "");
        EXPECT_EQ(text("Peso1").size(), 4);
        click("Fine", calibration);
        EXPECT_EQ(sent(), "\x1b");
        EXPECT_FALSE(calibration->findChild<CalibrationAnimation*>()->isRunning());

        // Only two lines report, so factors three and four keep their 1000.
        const std::array<int, 4> proposed = {text("Kappa1").trimmed().toInt(),
                                             text("Kappa2").trimmed().toInt(), 1000, 1000};
        click("Salva", calibration);
        EXPECT_FALSE(calibration->isVisible());
        EXPECT_EQ(state().serviceMode, 0);
        EXPECT_EQ(machineSettings().kpeso, proposed);
        EXPECT_EQ(storedFactors(), proposed);
        EXPECT_TRUE(boxes.errors.isEmpty()) << boxes.errors.join('\n').toStdString();

        // Each factor zero-filled to four digits: {987, 1012, 1000, 1000} gives
        // "0987101210001000", the sixteen characters compared below.
        std::string factors;
        for (int factor : proposed)
            factors += zeroFilled(factor, 4);
        // Board 3 is sent the factors in a command of their own; board 2 gets them with the whole
        // configuration.
        if (board == 3) {
            EXPECT_TRUE(state().calibrationPending);
            ASSERT_TRUE(tickUntil([&] { return !state().calibrationPending; }));
            EXPECT_NE(sent().find("(" + factors + "\r"), std::string::npos);
        } else {
            EXPECT_TRUE(state().reconfigure);
            EXPECT_TRUE(
                queryUntil([&] { return controller.configuration().substr(24, 16) == factors; }));
        }
        EXPECT_TRUE(log().contains(" | iniz calibrazione\r\n"));
        EXPECT_TRUE(log().contains(" | fine calibrazione\r\n"));
        // Drops the window and the factors so the next board starts from the defaults.
        window.reset();
        machineSettings() = MachineSettings();
    }
}

TEST_F(Calibration, ClosedWithoutSaveStopsTheStreamAndKeepsTheFactors) {
    startConnected();
    choose("Calibrazione");
    QWidget* calibration = serviceWindow("Calibrazione_Linee");
    click("Inizia", calibration);
    // The proposed factors reach the fields, but only "Salva" would keep them.
    ASSERT_TRUE(tickUntil([&] { return !text("NPass1").isEmpty(); }));
    sent();
    escape(calibration);
    EXPECT_EQ(sent(), "\x1b");
    EXPECT_EQ(state().serviceMode, 0);
    EXPECT_EQ(machineSettings().kpeso, (std::array<int, 4>{1000, 1000, 1000, 1000}));
    EXPECT_FALSE(state().reconfigure);
    EXPECT_FALSE(state().calibrationPending);
    EXPECT_TRUE(log().contains(" | fine calibrazione\r\n"));
}

TEST_F(Calibration, CorrectionsMoveEveryFactorWithinTheirLimits) {
    startConnected();
    choose("Calibrazione");
    QWidget* calibration = serviceWindow("Calibrazione_Linee");
    const struct {
        const char* button;
        const char* before;
        const char* after;
    } cases[] = {{"Piu5gr", "1099", "1149"}, {"Piu5gr", "1100", "1100"},
                 {"Piu1gr", "1000", "1020"}, {"Meno1gr", "1000", " 980"},
                 {"Meno5gr", "701", " 651"}, {"Meno5gr", "700", " 700"},
                 {"Meno1gr", "701", " 681"}, {"Piu1gr", "", "  20"}};
    // The limits are checked on the value before the step: 1099 still gains 50 and becomes 1149,
    // while 1100 stays; 701 loses 50, 700 stays. An empty field counts as 0, and results are
    // right-aligned to four characters.
    for (const auto& c : cases) {
        for (int line = 1; line <= 4; ++line)
            type(QStringLiteral("Kappa%1").arg(line), QLatin1String(c.before));
        click(c.button, calibration);
        for (int line = 1; line <= 4; ++line)
            EXPECT_EQ(text(QStringLiteral("Kappa%1").arg(line)), QLatin1String(c.after))
                << c.button << " on \"" << c.before << "\", line " << line;
    }
}

TEST_F(Calibration, SampleWeightStartsTheStreamOnlyWithinItsRange) {
    const struct {
        int multiplier;
        const char* typed;
        const char* command; // empty: nothing starts
        const char* shown;
    } cases[] = {{0, "149", "", "149"},        {0, "1000", "", "1000"},
                 {0, "150", "P150\r", "150"},  {0, "999", "P999\r", "999"},
                 {2, "305", "P152\r", " 304"}, {2, "2000", "", "2000"},
                 {2, "299", "", " 298"}};
    // -1 matches no multiplier, so the first case always opens a fresh window; later cases reopen
    // it only when the multiplier changes.
    int started = -1;
    QWidget* calibration = nullptr;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        // Only values from 150 to 999 start the stream. With multiplier 2 the typed weight is
        // halved first: 305 sends P152 and the field shows " 304"; 299 halves to 149, below the
        // range, so nothing starts.
        if (c.multiplier != started) {
            window.reset();
            startConnected(QStringLiteral("\"xmoltiply\"=\"%1\"\n").arg(c.multiplier));
            choose("Calibrazione");
            calibration = serviceWindow("Calibrazione_Linee");
            started = c.multiplier;
        }
        type(QStringLiteral("PesoCamp"), QLatin1String(c.typed));
        sent();
        click("Inizia", calibration);
        EXPECT_EQ(sent(), c.command);
        EXPECT_EQ(text("PesoCamp"), QLatin1String(c.shown));
        // An empty command means the weight was refused and nothing should have been sent.
        const bool streaming = *c.command != '\0';
        EXPECT_EQ(calibration->findChild<QPushButton*>(QStringLiteral("Salva"))->isEnabled(),
                  !streaming);
        // A started stream is ended so the next case begins from an idle window.
        if (streaming) {
            click("Fine", calibration);
            EXPECT_EQ(sent(), "\x1b");
        }
    }
}

} // namespace
