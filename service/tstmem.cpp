/*
 * Shows the stored net test. Opening switches the run's mode, reads each line's tare once with an
 * "R" reading, then asks the controller to start the test; the window shows only if the start is
 * accepted. At each tick feed() polls all four lines in one exchange and updates cup, tare and
 * net. Closing, or a refused start, stops the test, reports a refused stop and releases the
 * window.
 */
#include "tstmem.h"

#include "MachineSettings.h"
#include "NumberText.h"
#include "ServiceFields.h"
#include "clDravo.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>

#include <optional>

namespace {

constexpr long kStoredTestTimeout = 1500;
// The tare of a cup the controller has not weighed yet; the field keeps what it showed.
const std::string kNoTare = "   0";

using LineRecords = std::array<rcTestMemorizzato, TTestMem::kLines>;

} // namespace

// Example: when the streamed tare is kNoTare, the field keeps its text. A streamed "  50" with
// multiplier 2 is shown through scaledWeight instead.
QString tareShown(const std::string& streamed, const QString& shown, int weightMultiplier) {
    return streamed == kNoTare ? shown : scaledWeight(streamed, weightMultiplier);
}

TTestMem::TTestMem(ServiceRun& run, QWidget* parent)
    : ServiceWindow(run, parent) {
    setObjectName(QStringLiteral("TestMem"));
    texts_.add(this, QT_TR_NOOP("TEST NETTO MEMORIZZATO"));
    auto* layout = new QGridLayout(this);
    layout->addWidget(texts_.add(new QLabel(this), QT_TR_NOOP("N. TAZZA")), 1, 0);
    layout->addWidget(texts_.add(new QLabel(this), QT_TR_NOOP("TARA")), 2, 0);
    layout->addWidget(texts_.add(new QLabel(this), QT_TR_NOOP("NETTO")), 3, 0);
    const QString zero = QStringLiteral("0000");
    for (int i = 0; i < kLines; ++i) {
        const QString n = QString::number(i + 1);
        Ntazza[i] = readingField(this, QStringLiteral("Ntazza") + n, zero);
        Tara[i] = readingField(this, QStringLiteral("Tara") + n, zero);
        Netto[i] = readingField(this, QStringLiteral("Netto") + n, zero);
        layout->addWidget(new QLabel(n, this), 0, i + 1, Qt::AlignHCenter);
        layout->addWidget(Ntazza[i], 1, i + 1);
        layout->addWidget(Tara[i], 2, i + 1);
        layout->addWidget(Netto[i], 3, i + 1);
    }
}

void TTestMem::retranslate() {
    texts_.retranslate();
}

QCoro::Task<> TTestMem::openFromMenu() {
    if (!beginOpening())
        co_return;
    run_.setServiceMode(ServiceRun::kStoredNet);
    // Reset first, so that a failed tare reading leaves zeros rather than an earlier opening's
    // tares.
    for (QLineEdit* tare : Tara)
        tare->setText(QStringLiteral("0000"));
    const auto hold = run_.holdLine();
    const auto tares =
        co_await controllerExchange(run_, [](cDravo& c) -> std::optional<rcTestCelle> {
            if (!c.ReadCells("R", kStoredTestTimeout, false))
                return std::nullopt;
            return c.GetCells();
        });
    if (tares) {
        const int multiplier = machineSettings().xmoltiply;
        for (int i = 0; i < kLines; ++i) {
            const long long tare = lenientInt(tares->fields[i]);
            // A multiplier of 0 leaves the raw tare; otherwise it is scaled, for example 50 with
            // multiplier 2 shows 100.
            Tara[i]->setText(aligned4(multiplier > 0 ? tare * multiplier : tare));
        }
    }
    if (co_await controllerExchange(
            run_, [](cDravo& c) { return c.StartStoredTest(kStoredTestTimeout); })) {
        showModal();
        co_return;
    }
    // No window; the stop tells the operator that nothing could be ended either.
    co_await stopTest();
}

QCoro::Task<> TTestMem::feed() {
    const auto records =
        co_await controllerExchange(run_, [](cDravo& c) -> std::optional<LineRecords> {
            LineRecords taken;
            // A failed poll on any line drops the whole batch, so either all four lines update or
            // none does.
            for (int line = 1; line <= kLines; ++line) {
                if (!c.PollStoredTest(line, taken[line - 1]))
                    return std::nullopt;
            }
            return taken;
        });
    if (!records)
        co_return;
    const int multiplier = machineSettings().xmoltiply;
    for (int i = 0; i < kLines; ++i) {
        const rcTestMemorizzato& record = (*records)[i];
        Ntazza[i]->setText(QString::fromStdString(record.cup));
        Tara[i]->setText(tareShown(record.tare, Tara[i]->text(), multiplier));
        Netto[i]->setText(scaledWeight(record.net, multiplier));
    }
}

QCoro::Task<> TTestMem::stopTest() {
    const bool stopped = co_await endStream(&cDravo::StopStoredTest);
    // The error is reported only when a controller is present to refuse. endClosing() runs in
    // every case.
    if (!stopped && controllerPresent(run_)) {
        run_.beep();
        run_.error(tr("Termine Memorizzato non accettato!"));
    }
    endClosing();
}

QCoro::Task<> TTestMem::closed(int) {
    // Stops the test with the same report as a refused start.
    co_await stopTest();
}
