/*
 * Shows a live reading of four cells. Opening clears the failure flag, switches the run to the
 * cells mode and shows the window. At each tick feed() asks the controller for a "Q" reading. It
 * lets the controller report a failure only when the previous failure has not been reported
 * already, and fills the four fields with the weights scaled by the weight multiplier.
 */
#include "tstcelle.h"

#include "MachineSettings.h"
#include "ServiceFields.h"
#include "clDravo.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>

#include <optional>

namespace {

constexpr long kCellsTimeout = 1500;

} // namespace

TTestCelle::TTestCelle(ServiceRun& run, QWidget* parent)
    : ServiceWindow(run, parent) {
    setObjectName(QStringLiteral("TestCelle"));
    texts_.add(this, QT_TR_NOOP("Test Celle"));
    auto* layout = new QGridLayout(this);
    for (int i = 0; i < 4; ++i) {
        const QString n = QString::number(i + 1);
        Cella[i] = readingField(this, QStringLiteral("Cella") + n, QStringLiteral("0000"));
        layout->addWidget(new QLabel(n, this), 0, i, Qt::AlignHCenter);
        layout->addWidget(Cella[i], 1, i);
    }
}

void TTestCelle::retranslate() {
    texts_.retranslate();
}

void TTestCelle::openFromMenu() {
    if (!beginOpening())
        return;
    unanswered_ = false;
    run_.setServiceMode(ServiceRun::kCells);
    showModal();
}

QCoro::Task<> TTestCelle::feed() {
    // Taken before the await, because the flag may change while the reading runs.
    const bool tellOperator = !unanswered_;
    const auto cells =
        co_await controllerExchange(run_, [tellOperator](cDravo& c) -> std::optional<rcTestCelle> {
            if (!c.ReadCells("Q", kCellsTimeout, false, tellOperator))
                return std::nullopt;
            return c.GetCells();
        });
    // A reading that was not to tell may end after the window opened again, which must tell.
    if (!cells) {
        // The OR keeps the flag once it is set. A reading made without reporting cannot clear a
        // failure that has already been reported.
        unanswered_ = unanswered_ || tellOperator;
        co_return;
    }
    // An answer re-arms the report for the next failure.
    unanswered_ = false;
    const int multiplier = machineSettings().xmoltiply;
    for (std::size_t i = 0; i < Cella.size(); ++i)
        Cella[i]->setText(scaledWeight(cells->fields[i], multiplier));
}

QCoro::Task<> TTestCelle::closed(int) {
    endClosing();
    co_return;
}
