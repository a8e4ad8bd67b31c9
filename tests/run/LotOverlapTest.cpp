// The end of a lot stopped at every point where it waits, with every event an operator, a device
// or the PC can bring at that moment; afterwards the ledger must hold: one note per ended lot with
// the controller's counters, counters zeroed only once the note is stored, and F1 showing the
// controller's totals once.
#include "FullDisk.h"
#include "LedgerFixture.h"
#include "LotNotePrint.h"
#include "PrintedPages.h"
#include "printboll.h"

#include <QTcpServer>
#include <QTcpSocket>

namespace {

using namespace std::chrono_literals;

enum class Point {
    StationDischarge,
    Timer2Counting,
    Page20,
    Page21,
    Page22,
    Page23,
    Store,
    Print,
    StationZeroing,
    LotZeroing,
};

enum class Event {
    F1,
    TotalsMenu,
    AutoRefresh,
    F8,
    F9,
    LanguageSwitch,
    ServiceWindow,
    Restart,
    ControllerOff,
    StationSilent,
    ReadOnlyArchive,
    FullDisk,
    PrintServerHung,
};

const char* pointName(Point point) {
    switch (point) {
    case Point::StationDischarge:
        return "StationDischarge";
    case Point::Timer2Counting:
        return "Timer2Counting";
    case Point::Page20:
        return "Page20";
    case Point::Page21:
        return "Page21";
    case Point::Page22:
        return "Page22";
    case Point::Page23:
        return "Page23";
    case Point::Store:
        return "Store";
    case Point::Print:
        return "Print";
    case Point::StationZeroing:
        return "StationZeroing";
    case Point::LotZeroing:
        return "LotZeroing";
    }
    return "";
}

const char* eventName(Event event) {
    switch (event) {
    case Event::F1:
        return "F1";
    case Event::TotalsMenu:
        return "TotalsMenu";
    case Event::AutoRefresh:
        return "AutoRefresh";
    case Event::F8:
        return "F8";
    case Event::F9:
        return "F9";
    case Event::LanguageSwitch:
        return "LanguageSwitch";
    case Event::ServiceWindow:
        return "ServiceWindow";
    case Event::Restart:
        return "Restart";
    case Event::ControllerOff:
        return "ControllerOff";
    case Event::StationSilent:
        return "StationSilent";
    case Event::ReadOnlyArchive:
        return "ReadOnlyArchive";
    case Event::FullDisk:
        return "FullDisk";
    case Event::PrintServerHung:
        return "PrintServerHung";
    }
    return "";
}

void PrintTo(Point point, std::ostream* os) {
    *os << pointName(point);
}
void PrintTo(Event event, std::ostream* os) {
    *os << eventName(event);
}

// Where the lot's counters have not all been read yet when the event comes.
bool beforeTheTotalsAreRead(Point point) {
    return point < Point::Store;
}

class LotOverlap : public LedgerRun,
                   public ::testing::WithParamInterface<std::tuple<Point, Event>> {
protected:
    void beforeShowing(TMain& w) override {
        realPrintHook_ = w.hooks().printLotNote;
        LedgerRun::beforeShowing(w);
        w.findChild<TPrint_boll*>()->setPrinter(printer_);
    }

    void TearDown() override {
        disk_.reset();
        LedgerRun::TearDown();
    }

    // Stops the end of lot at the point: a held answer, Timer2 left counting, or a step.
    void stopAt(Point point, const std::function<void()>& event) {
        switch (point) {
        case Point::StationDischarge:
            holdStation('V');
            break;
        case Point::Timer2Counting:
            fastTimer2 = false;
            break;
        case Point::Page20:
        case Point::Page21:
        case Point::Page22:
        case Point::Page23:
            holdController("v2" + std::to_string(int(point) - int(Point::Page20)));
            break;
        case Point::Store:
        case Point::Print: {
            const LotEndStep step =
                point == Point::Store ? LotEndStep::Storing : LotEndStep::Printing;
            onStep = [this, step, event](LotEndStep reached) {
                if (reached == step && !injected_) {
                    injected_ = true;
                    event();
                }
            };
            break;
        }
        case Point::StationZeroing:
            holdStation('Z');
            break;
        case Point::LotZeroing:
            holdController("v1");
            break;
        }
    }

    // Waits for the point and brings the event there (the steps bring theirs themselves).
    void meet(Point point, const std::function<void()>& event) {
        if (point == Point::Store || point == Point::Print) {
            ASSERT_TRUE(runUntil([this] { return injected_ || !window || window->closing(); }));
            return;
        }
        if (point == Point::Timer2Counting)
            ASSERT_TRUE(runUntil([this] { return window->timer2().isActive(); }));
        else
            ASSERT_TRUE(runUntil([this] { return holding(); })) << "never reached the point";
        injected_ = true;
        event();
        release();
        fastTimer2 = true;
    }

    void bring(Event event) {
        switch (event) {
        case Event::F1:
            pressOnly(Qt::Key_F1);
            break;
        case Event::TotalsMenu:
            window->findChild<QAction*>(QStringLiteral("Totali"))->trigger();
            break;
        case Event::AutoRefresh:
            state().autoRefreshCountdown = 0;
            queryWithoutWaiting();
            break;
        case Event::F8:
            pressOnly(Qt::Key_F8);
            break;
        case Event::F9:
            pressOnly(Qt::Key_F9);
            break;
        case Event::LanguageSwitch:
            window->findChild<QAction*>(QStringLiteral("Inglese"))->trigger();
            window->findChild<QAction*>(QStringLiteral("Italiano"))->trigger();
            break;
        case Event::ServiceWindow:
            closeModalWindowsSoon();
            window->findChild<QAction*>(QStringLiteral("Calibrazione"))->trigger();
            break;
        case Event::Restart:
            window->close();
            break;
        case Event::ControllerOff: {
            std::lock_guard lock(controllerMutex);
            controller.setPowered(false);
            break;
        }
        case Event::StationSilent: {
            std::lock_guard lock(rejectMutex);
            stationAnswers_ = reject.answers;
            reject.silence();
            break;
        }
        case Event::ReadOnlyArchive:
            window->data().close();
            ASSERT_TRUE(window->data().openUserDatabase(TDataModule1::Access::ReadOnly));
            break;
        case Event::FullDisk:
            disk_ = std::make_unique<FullDisk>(homeFolder().toStdString());
            break;
        case Event::PrintServerHung:
            ASSERT_TRUE(hungServer_.listen(QHostAddress::LocalHost, 0));
            // Accepts and never reads.
            QObject::connect(&hungServer_, &QTcpServer::newConnection, [this] {
                while (QTcpSocket* socket = hungServer_.nextPendingConnection())
                    socket->setParent(&hungServer_);
            });
            window->findChild<PrintServerClient*>(QStringLiteral("ClientSocket1"))->port =
                hungServer_.serverPort();
            machineSettings().txremoto = 1;
            window->hooks().printLotNote = realPrintHook_;
            break;
        }
    }

    // What the event broke is put right, as an operator or a technician would.
    void mend(Event event) {
        switch (event) {
        case Event::Restart:
            if (!window->isVisible() || window->closing()) {
                ASSERT_TRUE(runUntil([this] { return window->flows().running() == 0; }));
                restart();
            }
            break;
        case Event::ControllerOff: {
            std::lock_guard lock(controllerMutex);
            controller.setPowered(true);
            break;
        }
        case Event::StationSilent: {
            std::lock_guard lock(rejectMutex);
            reject.answers = stationAnswers_;
            break;
        }
        case Event::ReadOnlyArchive:
            window->data().close();
            ASSERT_TRUE(window->data().openUserDatabase());
            break;
        case Event::FullDisk:
            disk_.reset();
            break;
        default:
            break;
        }
    }

    // A modal window that opens (none should, while a lot ends) is closed at once.
    void closeModalWindowsSoon() {
        auto* poll = new QTimer(window.get());
        QObject::connect(poll, &QTimer::timeout, [poll] {
            if (QWidget* modal = QApplication::activeModalWidget())
                modal->close();
            else
                poll->deleteLater();
        });
        poll->start(20);
    }

    QString homeFolder() const { return QDir::currentPath(); }
    int runningZeroings() {
        std::lock_guard lock(controllerMutex);
        return controller.zeroings('V');
    }

    bool injected_ = false;
    RecordingPrinter printer_;
    QTcpServer hungServer_;
    std::map<char, std::string> stationAnswers_;
    std::unique_ptr<FullDisk> disk_;
    std::function<QCoro::Task<>(const StoredNote&, bool)> realPrintHook_;
};

TEST_P(LotOverlap, LedgerHolds) {
    const auto [point, event] = GetParam();
    startGrading(threeLines(QStringLiteral("\"autorefresh\"=dword:00000001\n")));
    typeLotNumber(QStringLiteral("L1"));
    gradeSome();
    stopTheFruit();
    endTheLotOnTheMachine();
    const NoteTotals lot = simulatorTotals();
    const int zeroingsBefore = lotZeroings();
    boxes.answer = true;

    const std::function<void()> inject = [this, event] { bring(event); };
    stopAt(point, inject);
    queryWithoutWaiting();
    meet(point, inject);
    // Whatever the end of lot could do without the fault put right is done; a zeroing may still
    // wait for the controller.
    if (event == Event::Restart)
        mend(event);
    else
        ASSERT_TRUE(runUntil(
            [this] { return window->flows().running() == 0 && !window->timer2().isActive(); },
            60000))
            << "the end of lot hangs";
    onStep = nullptr;

    const bool countersLost = event == Event::ControllerOff && beforeTheTotalsAreRead(point);
    if (event != Event::Restart)
        mend(event);
    ASSERT_TRUE(finishes()) << boxes.errors.join(u'|').toStdString();
    if (countersLost) {
        // The controller forgot the lot when it went off: nothing can be stored, and the
        // operator was told; nothing was zeroed.
        EXPECT_TRUE(notes().isEmpty());
        EXPECT_FALSE(boxes.errors.isEmpty());
        EXPECT_EQ(lotZeroings(), zeroingsBefore);
        return;
    }
    if (notes().isEmpty()) {
        // Storing was impossible, or the station never discharged: a clear message, nothing
        // zeroed, and F9 keeps the lot once the fault is gone.
        EXPECT_TRUE(!boxes.errors.isEmpty() ||
                    log().contains("Centralina scarti: fine partita non eseguita"));
        EXPECT_EQ(lotZeroings(), zeroingsBefore);
        // A restart before the end of lot began keeps nothing of what was typed for the lot,
        // as any restart: the operator types it again.
        if (mainField("numBolla").isEmpty())
            typeLotNumber(QStringLiteral("L1"));
        press(Qt::Key_F9);
        ASSERT_TRUE(finishes()) << boxes.errors.join(u'|').toStdString();
    }

    // (a) exactly one note for the lot, (b) with the controller's counters of the lot.
    ASSERT_EQ(notes().size(), 1) << boxes.errors.join(u'|').toStdString();
    const std::optional<NoteView> note = window->data().findNote(notes().front().num);
    ASSERT_TRUE(note);
    EXPECT_EQ(note->note.totals.tot, lot.tot);
    EXPECT_EQ(note->note.totals.totq5, 12340);
    EXPECT_EQ(note->note.bolla, QStringLiteral("L1"));
    // (c) nothing was zeroed before the note was stored, (d) nor zeroed without it.
    EXPECT_EQ(zeroingsWhenStored, zeroingsBefore);
    // A controller switched off forgets its counters: they need no zeroing then.
    const int zeroedAtLeast = event == Event::ControllerOff ? 0 : 1;
    EXPECT_GE(lotZeroings() + runningZeroings(), zeroingsBefore + zeroedAtLeast);
    EXPECT_LE(lotZeroings(), zeroingsBefore + 1) << "the lot is zeroed once";
    EXPECT_FALSE(ledger().failed());
    EXPECT_EQ(ledger().step(), LotEndStep::Idle);

    // (e) F1 shows the controller's running totals, once.
    press(Qt::Key_F1);
    EXPECT_EQ(noteTotals(state().gradeTotals).tot, simulatorTotals(false).tot);
}

std::string caseName(const ::testing::TestParamInfo<std::tuple<Point, Event>>& info) {
    return std::string(pointName(std::get<0>(info.param))) + "_" +
           eventName(std::get<1>(info.param));
}

INSTANTIATE_TEST_SUITE_P(
    EveryPointEveryEvent, LotOverlap,
    ::testing::Combine(::testing::Values(Point::StationDischarge, Point::Timer2Counting,
                                         Point::Page20, Point::Page21, Point::Page22, Point::Page23,
                                         Point::Store, Point::Print, Point::StationZeroing,
                                         Point::LotZeroing),
                       ::testing::Values(Event::F1, Event::TotalsMenu, Event::AutoRefresh,
                                         Event::F8, Event::F9, Event::LanguageSwitch,
                                         Event::ServiceWindow, Event::Restart, Event::ControllerOff,
                                         Event::StationSilent, Event::ReadOnlyArchive,
                                         Event::FullDisk, Event::PrintServerHung)),
    caseName);

} // namespace
