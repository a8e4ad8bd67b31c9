/*
 * Shows the controller's tare table, one row per cup and one column per line. Opening works out a
 * TareReading from the chain's cup count, sizes the grid and numbers the rows, then reads the
 * table under the transfer window. The window shows only if that first read succeeds. "Rinfresca"
 * reads again with the same reading_. Each read owns a new cancel flag; the transfer window's
 * cancelled() sets the newest one, and a read that is no longer the newest leaves the grid and the
 * transfer window alone when it ends.
 */
#include "kl2tabtara.h"

#include "MachineSettings.h"
#include "NumberText.h"
#include "ServiceFields.h"
#include "clDravo.h"
#include "kl2trv.h"

#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QTableWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <optional>

namespace {

// The largest number of cups the controller's table holds.
constexpr int kMaxCups = rcTestTaraTazza::kMaxCups;
// Link units allowed per cup of the table.
constexpr long kUnitsPerCup = 150;

// Enabled and selectable but not editable, and right-aligned like the numbers.
QTableWidgetItem* cell(const QString& text) {
    auto* item = new QTableWidgetItem(text);
    item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
    item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return item;
}

} // namespace

// Example: a chain of 600 cups clamps to kMaxCups. With 512, the range is "001512" and the
// time-out 76800. A negative count gives 0 cups, range "001000" and time-out 0.
TareReading tareReadingFor(int chainCups) {
    TareReading reading;
    reading.cups = std::clamp(chainCups, 0, kMaxCups);
    reading.range = "001" + zeroFilled(reading.cups, 3);
    reading.timeout = reading.cups * kUnitsPerCup;
    return reading;
}

Ttabtara::Ttabtara(ServiceRun& run, QWidget* parent)
    : ServiceWindow(run, parent) {
    setObjectName(QStringLiteral("tabtara"));
    texts_.add(this, QT_TR_NOOP("TABELLA TARA"));
    StringGrid1 = new QTableWidget(0, 5, this);
    StringGrid1->setObjectName(QStringLiteral("StringGrid1"));
    StringGrid1->verticalHeader()->hide();
    StringGrid1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    StringGrid1->setMinimumHeight(420);
    longChain_ = new QLabel(this);
    longChain_->setObjectName(QStringLiteral("NotaTazze"));
    longChain_->setWordWrap(true);
    longChain_->hide();
    refresh_ =
        texts_.add(namedButton(this, {}, QStringLiteral("Rinfresca")), QT_TR_NOOP("Rinfresca"));
    transfer_ = new TTrasfView(this);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(StringGrid1, 1);
    layout->addWidget(longChain_);
    layout->addWidget(refresh_, 0, Qt::AlignRight);
    connect(refresh_, &QPushButton::clicked, this, [this] { run_.startFlow(refresh()); });
    connect(transfer_, &TTrasfView::cancelled, this, [this] {
        if (cancelled_)
            cancelled_->store(true);
    });
    retranslate();
}

QCoro::Task<> Ttabtara::openFromMenu() {
    // Returns without a window when the window is already in use.
    if (!beginUse())
        co_return;
    const int chain = machineSettings().numtazze;
    reading_ = tareReadingFor(chain);
    StringGrid1->clearContents();
    StringGrid1->setRowCount(reading_.cups);
    for (int r = 0; r < reading_.cups; ++r)
        StringGrid1->setItem(r, 0, cell(QString::number(r + 1)));
    // Stored before retranslate() so the note quotes this opening's chain. The note shows only
    // when the chain is longer than the table.
    chain_ = chain;
    longChain_->setVisible(chain > kMaxCups);
    retranslate();
    if (!co_await readTable()) {
        // A failed or abandoned first read releases the window without showing it.
        endUse();
        co_return;
    }
    showModal();
}

void Ttabtara::retranslate() {
    texts_.retranslate();
    StringGrid1->setHorizontalHeaderLabels({tr("Tazza"), QStringLiteral("L 1"),
                                            QStringLiteral("L 2"), QStringLiteral("L 3"),
                                            QStringLiteral("L 4")});
    fitColumns();
    longChain_->setText(tr("La catena ha %1 tazze: la tabella della centralina ne contiene %2, "
                           "le tazze oltre la %2 non sono mostrate.")
                            .arg(chain_)
                            .arg(kMaxCups));
}

// Each column takes the wider of five zeros plus 12 pixels and its header plus 16. The minimum
// width adds the scroll bar and both frame edges. It is called from retranslate() because the
// headers change with the language.
void Ttabtara::fitColumns() {
    // Wide enough for a cup number or a tare of four digits, and for the header.
    const QFontMetrics metrics = StringGrid1->fontMetrics();
    const int digits = metrics.horizontalAdvance(QStringLiteral("00000")) + 12;
    int width = 0;
    for (int column = 0; column < StringGrid1->columnCount(); ++column) {
        const QTableWidgetItem* header = StringGrid1->horizontalHeaderItem(column);
        const int title = header ? metrics.horizontalAdvance(header->text()) + 16 : 0;
        StringGrid1->setColumnWidth(column, std::max(digits, title));
        width += StringGrid1->columnWidth(column);
    }
    StringGrid1->setMinimumWidth(width + StringGrid1->verticalScrollBar()->sizeHint().width() +
                                 2 * StringGrid1->frameWidth());
}

QCoro::Task<> Ttabtara::refresh() {
    // Disabled during the read, so the button cannot start a second read over the first.
    refresh_->setEnabled(false);
    co_await readTable();
    refresh_->setEnabled(true);
}

QCoro::Task<bool> Ttabtara::readTable() {
    // Range and time-out are copied into locals that the controller's thread uses, so a later
    // opening that changes reading_ cannot alter this read.
    const std::string range = reading_.range;
    const long timeout = reading_.timeout;
    std::atomic<int>* arrived = &cupsArrived_;
    const auto cancelled = std::make_shared<std::atomic<bool>>(false);
    cancelled_ = cancelled;
    const std::atomic<bool>* givenUp = cancelled.get(); // kept by this flow until the read ends
    const auto hold = run_.holdLine();
    transfer_->begin(reading_.cups, arrived);
    const auto table = co_await controllerExchange(
        run_, [&range, timeout, arrived, givenUp](cDravo& c) -> std::optional<rcTestTaraTazza> {
            if (!c.ReadTareTable(range, timeout, arrived, givenUp))
                return std::nullopt;
            return c.GetTareTable();
        });
    // A newer read has replaced the flag: this read ends silently, leaving the transfer window and
    // the grid to the newer read.
    if (cancelled != cancelled_)
        co_return false;
    transfer_->finish();
    if (!table)
        co_return false;
    showTares(*table);
    co_return true;
}

void Ttabtara::showTares(const rcTestTaraTazza& table) {
    for (int r = 0; r < StringGrid1->rowCount(); ++r) {
        for (int line = 0; line < 4; ++line)
            StringGrid1->setItem(r, line + 1, cell(QString::fromStdString(table.rows[line][r])));
    }
}

// Only releases the window; a read still under way is not stopped here.
QCoro::Task<> Ttabtara::closed(int) {
    endUse();
    co_return;
}
