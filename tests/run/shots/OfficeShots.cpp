// The office view's pictures in docs/: Orv runs in this process against orvsim (a process of its
// own, pacing on) with the office view on a loopback port, grades fruit for a while, stores a few
// notes of three producers, and headless Chromium photographs each page.
//   orv_office_shots [FOLDER]   (the source's docs/ by default)
#include "EvenProgram.h"
#include "FileSettingsStore.h"
#include "GradeTotals.h"
#include "HeadlessBrowser.h"
#include "ProcessFigures.h"
#include "ProgramStore.h"
#include "kl2main.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTcpServer>
#include <QtCore/qtestsupport_core.h>

#include <cstdio>

namespace {

struct Shot {
    const char* file;
    const char* path;
    const char* shown; // true in the page once it shows what the picture is for
    int width;
    int height; // 0: as high as the page
};

const Shot kShots[] = {
    {"office-live.png", "/?lang=it", "!!document.body.dataset.takenAt", 1280, 0},
    {"office-live-phone.png", "/?lang=it", "!!document.body.dataset.takenAt", 360, 780},
    {"office-notes.png", "/notes?lang=it", "!!document.querySelector('#note-list tbody tr')", 1280,
     0},
    {"office-note.png", "/notes?lang=it#note=1",
     "!!document.querySelector('#note-body [data-key=tot1q1]')", 1280, 0},
    {"office-growers.png", "/producers?lang=it#producer=7",
     "!!document.querySelector('#statement-body [data-key=tot1q1]')", 1280, 0},
};

struct Grower {
    const char* code;
    const char* name;
};

const Grower kGrowers[] = {
    {"7", "Rossi Mario"}, {"12", "Bianchi Anna"}, {"31", "Coop. Val di Non"}};

quint16 freePort() {
    QTcpServer probe;
    probe.listen(QHostAddress::LocalHost, 0);
    return probe.serverPort();
}

// The lot graded so far, scaled, as a note of a grower on a day before today.
StoredNote noteOf(const RunState& state, int index) {
    const Grower& grower = kGrowers[index % std::size(kGrowers)];
    StoredNote note;
    note.data = QDateTime(QDate::currentDate().addDays(-2 * (3 - index)), QTime(8 + index, 20));
    note.programma = QStringLiteral("01");
    note.bolla = QStringLiteral("B-%1").arg(140 + index);
    note.produttore = QString::fromLatin1(grower.code);
    note.note = index == 1 ? QStringLiteral("Cassoni 12-18") : QString();
    note.codicebarre = QStringLiteral("80012345%1").arg(6700 + index);
    const int scale = 40 + 15 * index;
    for (int q = 1; q <= 4; ++q)
        for (int c = 1; c <= grade::kCalibres; ++c)
            note.totals.tot[q - 1][c - 1] = state.gradeTotals[grade::calibre(q, c)] * scale;
    note.totals.totq5 = state.gradeTotals[grade::kReject] * scale;
    note.totals.totpartita = index == 0 ? 0 : 1200 + 300 * index;
    return note;
}

bool photograph(HeadlessBrowser& browser, const Shot& shot, quint16 port, const QDir& folder) {
    const QString url =
        QStringLiteral("http://127.0.0.1:%1%2").arg(port).arg(QString::fromLatin1(shot.path));
    bool shown = browser.setScreen(shot.width, shot.height ? shot.height : 800, shot.height != 0) &&
                 browser.open(url) && browser.waitFor(QString::fromLatin1(shot.shown));
    if (shown && shot.height == 0)
        shown = browser.setScreen(
            shot.width,
            browser.evaluate(QStringLiteral("document.documentElement.scrollHeight")).toInt(),
            false);
    const QByteArray png = shown ? browser.screenshot() : QByteArray();
    QFile file(folder.filePath(QString::fromLatin1(shot.file)));
    const bool made = !png.isEmpty() && file.open(QIODevice::WriteOnly) &&
                      file.write(png) == png.size() && file.flush();
    std::printf(
        "%s: %s\n", shot.file,
        made ? "made"
             : qPrintable(QStringLiteral("FAILED ") + browser.problem() + file.errorString()));
    return made;
}

} // namespace

int main(int argc, char* argv[]) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Orvessa"));
    const QDir folder(argc > 1 ? QString::fromLocal8Bit(argv[1])
                               : QStringLiteral(ORV_SOURCE_DIR "/docs"));

    const BenchHome home;
    QProcess simulator;
    if (!startSimulator(simulator))
        return 1;
    const quint16 port = freePort();
    FileSettingsStore store(
        home.settingsFile(QStringLiteral("\"webport\"=\"%1\"\n"
                                         // Four lines, each grading its own quality.
                                         "\"numlinee\"=\"4\"\n\"qualitaL2\"=\"2\"\n"
                                         "\"qualitaL3\"=\"3\"\n\"qualitaL4\"=\"4\"\n")
                              .arg(port)
                              .toUtf8()));
    CountingBoxes boxes(true);
    TMain window(boxes, store, false);
    // The totals read every few ticks, as the program-parameters window can ask.
    window.hooks().refreshValue = [] { return 1; };
    window.show();
    // The program goes to the controller once it works (after stand-by, encoder and tare).
    if (!QTest::qWaitFor([&] { return window.runState().stateDigit == 4; }, 30000)) {
        std::fprintf(stderr, "the simulated machine never started working\n");
        return 1;
    }
    const QString refused = storeProgram(window.data(), evenProgram());
    if (!refused.isEmpty() || !window.hooks().reloadProgram(1) ||
        !QTest::qWaitFor([&] { return window.runState().currentProgram == 1; }, 20000)) {
        std::fprintf(stderr, "program 01 never came into use %s\n", qPrintable(refused));
        return 1;
    }
    waitMs(15000); // fruit graded and read
    bool stored = true;
    for (const Grower& grower : kGrowers)
        stored =
            stored && window.data().storeRow(TableId::Produttori, QString::fromLatin1(grower.code),
                                             {{"num", QString::fromLatin1(grower.code).toInt()},
                                              {"descrizione", QString::fromLatin1(grower.name)}});
    for (int index = 0; index < 4 && stored; ++index) {
        StoredNote note = noteOf(window.runState(), index);
        stored = window.data().storeNewNote(note);
    }
    if (!stored) {
        std::fprintf(stderr, "the notes were not stored: %s\n",
                     qPrintable(window.data().lastError()));
        return 1;
    }
    HeadlessBrowser browser;
    if (!browser.problem().isEmpty()) {
        std::fprintf(stderr, "%s\n", qPrintable(browser.problem()));
        return 1;
    }
    bool made = true;
    for (const Shot& shot : kShots)
        made = photograph(browser, shot, port, folder) && made;
    window.close();
    simulator.write("quit\n");
    simulator.waitForFinished(3000);
    return made ? 0 : 1;
}
