#pragma once

#include "EvenProgram.h"
#include "GradeTotals.h"
#include "NoteStore.h"
#include "ProgramStore.h"
#include "RunFixture.h"

#include <QLineEdit>
#include <QPlainTextEdit>

inline std::size_t occurrences(const std::string& text, const std::string& part) {
    std::size_t count = 0;
    for (auto at = text.find(part); at != std::string::npos; at = text.find(part, at + 1))
        ++count;
    return count;
}

// A lot from its zeroing to its delivery note, against the simulated controller grading fruit
// under program 01 and a reject station that answers every command.
class LotRun : public RunFixture {
protected:
    void SetUp() override {
        RunFixture::SetUp();
        reject.answers['Z'] = "---";
    }

    // Three lines: line 1 grades into Q1, lines 2 and 3 both into Q2.
    static QString threeLines(const QString& more = {}) {
        return QStringLiteral("\"numlinee\"=dword:00000003\n\"qualitaL1\"=dword:00000001\n"
                              "\"qualitaL2\"=dword:00000002\n\"qualitaL3\"=dword:00000002\n") +
               more;
    }

    // The notes printed at the end of a lot are recorded, not printed.
    void beforeShowing(TMain& w) override {
        w.hooks().printLotNote = [this](const StoredNote& note, bool stored) -> QCoro::Task<> {
            printed.push_back({note, stored, noteTotals(state().gradeTotals)});
            co_return;
        };
    }

    // Started, working and grading under program 01 (every quality 100 to 250 in steps of 10).
    void startGrading(const QString& settings = threeLines()) {
        start(settings);
        ASSERT_EQ(storeProgram(window->data(), evenProgram()), QString());
        ASSERT_TRUE(queryUntil([this] { return state().machineState.stateCode == "4"; }));
        ASSERT_TRUE(window->hooks().reloadProgram(1));
        for (int part = 1; part <= 5; ++part)
            tick();
        ASSERT_TRUE(queryUntil([this] { return state().currentProgram == 1; }));
    }

    void gradeSome() {
        ASSERT_TRUE(queryUntil(
            [this] {
                std::lock_guard lock(controllerMutex);
                return controller.gramsGraded() > 5000;
            },
            20000));
    }

    // The lot number typed on the main screen, as every stored note needs one.
    void typeLotNumber(const QString& number) {
        auto* field = window->findChild<QLineEdit*>(QStringLiteral("numBolla"));
        field->clear();
        QTest::keyClicks(field, number);
    }

    void press(Qt::Key key) {
        QApplication::setActiveWindow(window.get());
        QTest::keyClick(window.get(), key);
        ASSERT_TRUE(settle());
    }

    // Timer2, waited for, fired at once, and the end of lot it starts waited for.
    void fireTimer2() {
        ASSERT_TRUE(window->timer2().isActive())
            << "reject station heard: " << traffic.written(3)
            << "; boxes: " << boxes.errors.join(u'|').toStdString();
        window->timer2().start(1);
        ASSERT_TRUE(QTest::qWaitFor(
            [this] { return !window->timer2().isActive() && window->flows().running() == 0; },
            20000));
    }

    // The lot (or running) totals of the simulated controller as the note keeps them: lines
    // onto their qualities, controller units of 1 g.
    NoteTotals simulatorTotals(bool lot = true) {
        std::lock_guard lock(controllerMutex);
        NoteTotals totals;
        const int quality[] = {0, 1, 1};
        for (int line = 1; line <= 3; ++line)
            for (int c = 1; c <= 15; ++c)
                totals.tot[std::size_t(quality[line - 1])][std::size_t(c - 1)] += std::int32_t(
                    lot ? controller.lotTotal(line, c) : controller.runningTotal(line, c));
        return totals;
    }

    QVector<NoteEntry> notes() { return listNotes(window->data()); }
    QString mainField(const char* name) {
        return window->findChild<QLineEdit*>(QLatin1String(name))->text();
    }
    QString barcodeList() {
        return window->findChild<QPlainTextEdit*>(QStringLiteral("ListaBarcode"))->toPlainText();
    }

    struct Printed {
        StoredNote note;
        bool stored = false;
        NoteTotals totals; // the reading on screen when the note was printed
    };
    std::vector<Printed> printed;
};
