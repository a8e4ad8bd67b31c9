#include "tsttazv.h"

#include "MachineSettings.h"
#include "NumberText.h"
#include "ServiceFields.h"
#include "StreamPoll.h"
#include "UpDown.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include <chrono>
#include <optional>
#include <thread>

namespace {

constexpr int kFirstLimit = 10;
// The controller needs this long after the stop before it takes a new limit.
constexpr std::chrono::milliseconds kRestartPause{170};

} // namespace

TTestTazzeVuote::TTestTazzeVuote(ServiceRun& run, QWidget* parent)
    : ServiceWindow(run, parent) {
    setObjectName(QStringLiteral("TestTazzeVuote"));
    texts_.add(this, QT_TR_NOOP("Test Tazze Vuote"));

    auto* cups = new QGridLayout;
    cups->addWidget(texts_.add(new QLabel(this), QT_TR_NOOP("Numero Tazza")), 0, 1,
                    Qt::AlignHCenter);
    cups->addWidget(texts_.add(new QLabel(this), QT_TR_NOOP("Valore")), 0, 2, Qt::AlignHCenter);
    for (int i = 0; i < kLines; ++i) {
        const QString n = QString::number(i + 1);
        NTazza[i] = readingField(this, QStringLiteral("NTazza") + n);
        Valore[i] = readingField(this, QStringLiteral("Valore") + n);
        cups->addWidget(new QLabel(QStringLiteral("L ") + n, this), i + 1, 0);
        cups->addWidget(NTazza[i], i + 1, 1);
        cups->addWidget(Valore[i], i + 1, 2);
    }

    LimiteGr = readingField(this, QStringLiteral("LimiteGr"));
    UpDown1 = new UpDown(QStringLiteral("UpDown1"), 1, 100, kFirstLimit, this);
    start_ = texts_.add(namedButton(this, {}, QStringLiteral("Inizio")), QT_TR_NOOP("Inizio"));
    auto* limit = new QHBoxLayout;
    limit->addWidget(texts_.add(new QLabel(this), QT_TR_NOOP("Limite +/-")));
    limit->addWidget(LimiteGr);
    limit->addWidget(UpDown1);
    limit->addWidget(texts_.add(new QLabel(this), QT_TR_NOOP("gr")));
    limit->addStretch(1);
    limit->addWidget(start_);

    // Wrapped where the window's width ends, in any language: the note is one line and one
    // sentence, however its translation runs.
    note_ = new QLabel(this);
    note_->setObjectName(QStringLiteral("Nota"));
    note_->setWordWrap(true);
    note_->setFrameShape(QFrame::StyledPanel);
    note_->setMargin(4);
    retranslate();

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(cups);
    layout->addLayout(limit);
    layout->addWidget(note_);

    connect(UpDown1, &UpDown::positionChanged, this, &TTestTazzeVuote::showLimit);
    connect(start_, &QPushButton::clicked, this, [this] { run_.startFlow(startCheck()); });
}

void TTestTazzeVuote::retranslate() {
    texts_.retranslate();
    // The second sentence comes in two pieces, cut where the old window's line ended.
    note_->setText(
        tr("Questa fuzione serve a localizzare Tazze / Carrelli difettosi.") + '\n' +
        tr("Le tazze che a vuoto si discostano oltre il limite impostato sia in ").trimmed() + ' ' +
        tr("positivo che in negativo saranno attivate sull'uscita 1"));
}

void TTestTazzeVuote::openFromMenu() {
    if (inUse())
        return;
    run_.log("iniz controllo tazze\r\n");
    if (!beginOpening(tr("Verificare che la macchina sia vuota, premere Sì per eseguire il "
                         "controllo delle tazze vuote.")))
        return;
    run_.setServiceMode(ServiceRun::kEmptyCups);
    running_ = false;
    {
        const QSignalBlocker quiet(UpDown1);
        UpDown1->setPosition(kFirstLimit);
    }
    const int multiplier = machineSettings().xmoltiply;
    LimiteGr->setText(multiplier <= 0 ? QStringLiteral("010")
                                      : QString::number(kFirstLimit * multiplier));
    showModal();
}

void TTestTazzeVuote::showLimit(int position) {
    const int multiplier = machineSettings().xmoltiply;
    LimiteGr->setText(threeDigits(multiplier > 0 ? position * multiplier : position));
}

QCoro::Task<> TTestTazzeVuote::startCheck() {
    const bool wasRunning = running_;
    running_ = false;
    // The controller takes the limit in its own units: grams divided by the multiplier.
    std::string limit = LimiteGr->text().toStdString();
    const int multiplier = machineSettings().xmoltiply;
    if (multiplier > 0)
        limit = padZeros(std::to_string(lenientInt(limit) / multiplier), 3);
    // One start at a time: a second one meanwhile would find no stream to stop.
    start_->setEnabled(false);
    const auto hold = run_.holdLine();
    co_await controllerExchange(run_, [wasRunning, &limit](cDravo& c) {
        if (wasRunning)
            c.StopEmptyCupCheck();
        std::this_thread::sleep_for(kRestartPause);
        return c.StartEmptyCupCheck(limit);
    });
    start_->setEnabled(true);
    // Also after a refused start: the link has told the operator, and the next "Inizio" or the
    // close sends the stop.
    running_ = true;
}

QCoro::Task<> TTestTazzeVuote::feed() {
    if (!running_)
        co_return;
    const auto record = co_await pollStream(run_, &cDravo::PollEmptyCupCheck);
    if (!record || record->line.size() != 1 || record->line[0] < '1' ||
        record->line[0] > '0' + kLines)
        co_return;
    const int i = record->line[0] - '1';
    NTazza[i]->setText(QString::fromStdString(record->cup));
    const int multiplier = machineSettings().xmoltiply;
    const std::string& deviation = record->deviation;
    if (multiplier >= 2 && !deviation.empty())
        Valore[i]->setText(QString(QLatin1Char(deviation[0])) +
                           scaledWeight(deviation.substr(1), multiplier));
    else
        Valore[i]->setText(QString::fromStdString(deviation));
}

QCoro::Task<> TTestTazzeVuote::closed(int) {
    co_await endStream(&cDravo::StopEmptyCupCheck);
    // After the stop: a start still under way when the window closed has ended before it.
    running_ = false;
    run_.log("fine controllo tazze\r\n");
    endClosing();
}
