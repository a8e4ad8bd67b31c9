/*
 * Checks the office view that the run serves over HTTP on a loopback port. It covers the status it
 * reports against the status panel, the grade totals after an F1 reading, notes stored in the
 * run's database, and the error shown when the port is already taken. freePort picks a port by
 * binding a probe to port 0 and releasing it.
 */
#include "GradeTotals.h"
#include "RunFixture.h"
#include "StatusPanels.h"
#include "web/HttpClient.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QTcpServer>

namespace {

// A port no one listens on now, for the settings.
quint16 freePort() {
    // If listen fails, serverPort returns 0, which startServing rejects.
    QTcpServer probe;
    probe.listen(QHostAddress::LocalHost, 0);
    return probe.serverPort();
}

class OfficeViewOfTheRun : public RunFixture {
protected:
    void startServing() {
        port = freePort();
        ASSERT_NE(port, 0);
        start(QStringLiteral("\"webport\"=\"%1\"\n").arg(port));
        // Waits for the connection so the first status already holds the controller's answer.
        ASSERT_TRUE(queryUntil([this] { return state().connected; }));
    }

    quint16 port = 0;
};

TEST_F(OfficeViewOfTheRun, StatusIsTheScreenAfterEachAnswerAndTotalsAfterEachReading) {
    startServing();
    const HttpReply status = httpGet(port, "/api/v1/status");
    ASSERT_EQ(status.status, 200) << status.body.data();
    const QJsonObject st = status.json().object();
    EXPECT_EQ(st["machineState"].toString(),
              window->panels().text(StatusPanels::kMachineState).trimmed());
    EXPECT_FALSE(st["machineState"].toString().isEmpty());

    state().gradeTotals[grade::kReject] = 0;
    QTest::keyClick(window.get(), Qt::Key_F1);
    ASSERT_TRUE(settle());
    const QJsonObject totals = httpGet(port, "/api/v1/totals").json().object();
    // Every calibre of Q1 to Q4 is published under the key tot<calibre>q<quality>, for example
    // tot3q2 for calibre 3 of quality 2. Each must carry the same grams as the window's totals.
    for (int q = 1; q <= 4; ++q)
        for (int c = 1; c <= 15; ++c)
            ASSERT_EQ(totals[QStringLiteral("tot%1q%2").arg(c).arg(q)].toInt(),
                      state().gradeTotals[grade::calibre(q, c)])
                << c << "q" << q;
    // The grand total is read with toInteger, which returns the JSON number as a 64-bit value.
    EXPECT_EQ(totals["totgen"].toInteger(), state().gradeTotals[grade::kGrandTotal]);

    // The controller goes off: the next status query shows it, and so does the office view.
    controller.setPowered(false);
    // The office view takes its status from the same query, so once the window shows the
    // controller off, the view must show it too.
    ASSERT_TRUE(queryUntil([this] { return !state().connected; }));
    EXPECT_EQ(httpGet(port, "/api/v1/status").json().object()["machineState"].toString(),
              window->panels().text(StatusPanels::kMachineState).trimmed());
}

TEST_F(OfficeViewOfTheRun, NotesAreReadFromTheRunsArchive) {
    startServing();
    StoredNote note;
    note.data = QDateTime(QDate(2026, 12, 13), QTime(9, 0));
    note.bolla = QStringLiteral("B-77");
    note.programma = QStringLiteral("01");
    // The note is stored through the window's own data module, so the view has to read the same
    // database.
    ASSERT_TRUE(window->data().storeNewNote(note)) << window->data().lastError().toStdString();
    const HttpReply reply = httpGet(port, "/api/v1/notes?from=2026-12-13&to=2026-12-13");
    ASSERT_EQ(reply.status, 200) << reply.body.data();
    ASSERT_EQ(reply.json().array().size(), 1);
    EXPECT_EQ(reply.json().array()[0].toObject()["bolla"].toString(), "B-77");
}

TEST_F(OfficeViewOfTheRun, APortInUseIsShownAsTheSettingsAreApplied) {
    QTcpServer holder;
    // Holding a listening socket on a port makes the run's bind fail. The message names the
    // address and port, followed by the system's reason after the colon.
    ASSERT_TRUE(holder.listen(QHostAddress::LocalHost, 0));
    start(QStringLiteral("\"webport\"=\"%1\"\n").arg(holder.serverPort()));
    ASSERT_EQ(boxes.errors.size(), 1);
    EXPECT_TRUE(boxes.errors[0].startsWith(
        QStringLiteral("Vista ufficio non avviata: cannot listen on 127.0.0.1 port %1: ")
            .arg(holder.serverPort())))
        << boxes.errors[0].toStdString();
    // The log line starts in lower case, where the error box starts with a capital.
    EXPECT_TRUE(log().contains("vista ufficio non avviata: cannot listen")) << log().constData();
}

} // namespace
