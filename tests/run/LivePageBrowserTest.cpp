#include "GradeTotals.h"
#include "LotRunFixture.h"
#include "StatusPanels.h"
#include "web/HeadlessBrowser.h"

#include <QJsonObject>
#include <QTcpServer>

namespace {

// A port no one listens on now, for the settings.
quint16 freePort() {
    QTcpServer probe;
    probe.listen(QHostAddress::LocalHost, 0);
    return probe.serverPort();
}

// The live page of the running program in a real browser, read back from its DOM: each value is
// the element whose data-key is the value's key in the API.
class LivePageInABrowser : public LotRun {
protected:
    void SetUp() override {
        if (!HeadlessBrowser::installed())
            GTEST_SKIP() << "chromium is not installed: the live page is not tried in a browser";
        LotRun::SetUp();
        port = freePort();
        ASSERT_NE(port, 0);
        startGrading(threeLines(QStringLiteral("\"webport\"=\"%1\"\n").arg(port)));
    }

    // Reads the totals from the controller (F1) until the machine has graded more than before.
    void readTotalsUntilMoreThan(std::int64_t before) {
        ASSERT_TRUE(QTest::qWaitFor(
            [&] {
                QTest::keyClick(window.get(), Qt::Key_F1);
                return settle() && state().gradeTotals[grade::kGrandTotal] > before;
            },
            30000));
    }

    // Whether the page shows every calibre total and the grand total the run holds now.
    QString showsTheRunsTotals() const {
        QString check = QStringLiteral("(() => { const shown = (key) => "
                                       "document.querySelector(`[data-key='${key}']`)"
                                       "?.textContent; return ");
        for (int q = 1; q <= grade::kGradedQualities; ++q)
            for (int c = 1; c <= grade::kCalibres; ++c)
                check += QStringLiteral("shown('tot%1q%2') === '%3' && ")
                             .arg(c)
                             .arg(q)
                             .arg(window->runState().gradeTotals[grade::calibre(q, c)]);
        return check + QStringLiteral("shown('totgen') === '%1'; })()")
                           .arg(window->runState().gradeTotals[grade::kGrandTotal]);
    }

    // The settings applied again with the office view on that port (0: off).
    void serveOn(int webport) {
        MachineSettings settings = machineSettings();
        settings.webport = webport;
        window->settingsListeners().notify(settings);
    }

    QString takenAt() {
        return browser.evaluate(QStringLiteral("document.body.dataset.takenAt ?? ''")).toString();
    }

    QString shownGrandTotal() {
        return browser
            .evaluate(QStringLiteral("document.querySelector(\"[data-key='totgen']\").textContent"))
            .toString();
    }

    quint16 port = 0;
    HeadlessBrowser browser;
};

TEST_F(LivePageInABrowser, ShowsTheControllersTotalsAndFollowsTheGrading) {
    ASSERT_TRUE(browser.problem().isEmpty()) << browser.problem().toStdString();
    readTotalsUntilMoreThan(0);
    ASSERT_TRUE(browser.open(QStringLiteral("http://127.0.0.1:%1/").arg(port)))
        << browser.problem().toStdString();
    ASSERT_TRUE(browser.waitFor(showsTheRunsTotals())) << browser.problem().toStdString();
    EXPECT_EQ(browser
                  .evaluate(QStringLiteral(
                      "document.querySelector(\"[data-key='machineState']\").textContent"))
                  .toString(),
              window->panels().text(StatusPanels::kMachineState).trimmed());
    EXPECT_FALSE(takenAt().isEmpty());
    const QString first = shownGrandTotal();

    // The machine grades on; the next reading of the totals reaches the open page by itself. (The
    // grand total shows it: two readings may fall within the second takenAt is written to.)
    readTotalsUntilMoreThan(state().gradeTotals[grade::kGrandTotal]);
    EXPECT_TRUE(browser.waitFor(showsTheRunsTotals())) << browser.problem().toStdString();
    EXPECT_NE(shownGrandTotal(), first);
}

TEST_F(LivePageInABrowser, FitsAPhoneScreenWithoutScrollingSideways) {
    ASSERT_TRUE(browser.problem().isEmpty()) << browser.problem().toStdString();
    readTotalsUntilMoreThan(0);
    ASSERT_TRUE(browser.setScreen(360, 740, true)) << browser.problem().toStdString();
    ASSERT_TRUE(browser.open(QStringLiteral("http://127.0.0.1:%1/").arg(port)));
    ASSERT_TRUE(browser.waitFor(QStringLiteral("document.body.dataset.takenAt !== undefined")));
    EXPECT_EQ(browser.evaluate(QStringLiteral("window.innerWidth")).toInt(), 360);
    EXPECT_TRUE(browser.waitFor(HeadlessBrowser::chartsFitTheirBoxes()));
    EXPECT_LE(browser.evaluate(QStringLiteral("document.documentElement.scrollWidth")).toInt(),
              360);
    // A chart per quality, drawn by Chart.js.
    EXPECT_EQ(
        browser.evaluate(QStringLiteral("document.querySelectorAll('#calibres canvas').length"))
            .toInt(),
        4);
    EXPECT_TRUE(browser.evaluate(QStringLiteral("typeof Chart === 'function'")).toBool());
}

TEST_F(LivePageInABrowser, ConnectsAgainAfterTheServerWasAway) {
    ASSERT_TRUE(browser.problem().isEmpty()) << browser.problem().toStdString();
    readTotalsUntilMoreThan(0);
    ASSERT_TRUE(browser.open(QStringLiteral("http://127.0.0.1:%1/").arg(port)));
    ASSERT_TRUE(browser.waitFor(showsTheRunsTotals())) << browser.problem().toStdString();

    // The office view off, then on again on the same port.
    serveOn(0);
    ASSERT_TRUE(browser.waitFor(
        QStringLiteral("document.getElementById('connection').classList.contains('lost')")));
    serveOn(port);
    readTotalsUntilMoreThan(state().gradeTotals[grade::kGrandTotal]);
    EXPECT_TRUE(browser.waitFor(showsTheRunsTotals(), std::chrono::seconds(30)))
        << browser.problem().toStdString();
}

} // namespace
