/*
 * Runs the line calibration window: a sample weight with start and stop for the automatic
 * procedure, one row per line showing passes, factor and weight, four correction buttons, and
 * "Salva". Opening copies the settings' factors into the Kappa fields and into storedFactors_,
 * then shows the window modally. While the animation runs, feed() passes each polled record to
 * showReading(), which fills one row. Starting disables manual editing and sends the sample as
 * three digits; stopping or closing re-enables it and ends the stream. closed() either saves and
 * sends the typed factors or writes storedFactors_ back into the settings.
 */
#include "kl2calib.h"

#include "CalibrationAnimation.h"
#include "MachineSettings.h"
#include "NumberText.h"
#include "ServiceFields.h"
#include "StreamPoll.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QVBoxLayout>

#include <optional>

namespace {

// The sample weight the controller takes: three digits of grams.
constexpr int kLightestSample = 150;
// The range is checked on the value sent to the controller, after any weight multiplier has
// divided it, not on the grams typed.
constexpr int kHeaviestSample = 999;
// Corrections move every factor, but not beyond these.
constexpr int kHighestCorrected = 1100;
constexpr int kLowestCorrected = 700;

// One correction button: its translatable caption, its object name, and the amount added to every
// factor when it is pressed.
struct Correction {
    const char* caption;
    const char* name;
    int change;
};
// The amounts are in factor units: "+5gr" adds 50 and "+1gr" 20. The buttons take columns 0 to 3
// in this order, so the first two sit under "Sovrapeso" and the last two under "Sottopeso".
constexpr std::array<Correction, 4> kCorrections = {
    {{QT_TRANSLATE_NOOP("TCalibrazione_Linee", "+5gr"), "Piu5gr", 50},
     {QT_TRANSLATE_NOOP("TCalibrazione_Linee", "+1gr"), "Piu1gr", 20},
     {QT_TRANSLATE_NOOP("TCalibrazione_Linee", "-1gr"), "Meno1gr", -20},
     {QT_TRANSLATE_NOOP("TCalibrazione_Linee", "-5gr"), "Meno5gr", -50}}};

// Gives readLenient the field's text as a std::string.
std::string text(const QLineEdit* field) {
    return field->text().toStdString();
}

} // namespace

// Every caption goes through texts_, so retranslate() can redo all of them. The constructor ends
// with prepare() so the sample field starts filled.
TCalibrazione_Linee::TCalibrazione_Linee(ServiceRun& run, QWidget* parent)
    : ServiceWindow(run, parent) {
    setObjectName(QStringLiteral("Calibrazione_Linee"));
    texts_.add(this, QT_TR_NOOP("Calibrazione Linee"));

    auto* automatic = texts_.add(new QGroupBox(this), QT_TR_NOOP("Procedura Automatica"));
    PesoCamp = new QLineEdit(automatic);
    PesoCamp->setObjectName(QStringLiteral("PesoCamp"));
    PesoCamp->setAlignment(Qt::AlignRight);
    // Four characters, but room for seven zeros, so the right-aligned figure never sits against
    // the frame.
    PesoCamp->setMaxLength(4);
    PesoCamp->setMaximumWidth(PesoCamp->fontMetrics().horizontalAdvance(QStringLiteral("0000000")));
    auto* start =
        texts_.add(namedButton(automatic, {}, QStringLiteral("Inizia")), QT_TR_NOOP("Inizia"));
    auto* stop = texts_.add(namedButton(automatic, {}, QStringLiteral("Fine")), QT_TR_NOOP("Fine"));
    animation_ = new CalibrationAnimation(automatic);
    auto* sample = new QHBoxLayout;
    sample->addWidget(texts_.add(new QLabel(automatic), QT_TR_NOOP("Peso Campione")));
    sample->addWidget(PesoCamp);
    sample->addStretch(1);
    sample->addWidget(start);
    sample->addWidget(stop);
    auto* automaticLayout = new QVBoxLayout(automatic);
    automaticLayout->addLayout(sample);
    automaticLayout->addWidget(animation_);

    auto* manual = texts_.add(new QGroupBox(this), QT_TR_NOOP("Procedura Manuale"));
    auto* grid = new QGridLayout(manual);
    grid->addWidget(texts_.add(new QLabel(manual), QT_TR_NOOP("Linea")), 0, 0);
    grid->addWidget(texts_.add(new QLabel(manual), QT_TR_NOOP("- N° -")), 0, 1, Qt::AlignHCenter);
    grid->addWidget(texts_.add(new QLabel(manual), QT_TR_NOOP("- KAPPA -")), 0, 2,
                    Qt::AlignHCenter);
    grid->addWidget(texts_.add(new QLabel(manual), QT_TR_NOOP("Peso")), 0, 3, Qt::AlignHCenter);
    // A factor is four digits; the right alignment may leave blanks before them.
    const auto* factorText =
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral(" *[0-9]{0,4}")), this);
    // Line i+1 takes grid row i+1, because row 0 holds the headers. The object names end in the
    // line number, starting from 1.
    for (int i = 0; i < kLines; ++i) {
        const QString n = QString::number(i + 1);
        NPass[i] = readingField(manual, QStringLiteral("NPass") + n);
        Kappa[i] = new QLineEdit(manual);
        Kappa[i]->setObjectName(QStringLiteral("Kappa") + n);
        Kappa[i]->setAlignment(Qt::AlignRight);
        Kappa[i]->setMaxLength(4);
        // One validator serves all four factor fields. Its parent is the window, so it lives as
        // long as they do.
        Kappa[i]->setValidator(factorText);
        Peso[i] = readingField(manual, QStringLiteral("Peso") + n);
        grid->addWidget(new QLabel(n, manual), i + 1, 0, Qt::AlignHCenter);
        grid->addWidget(NPass[i], i + 1, 1);
        grid->addWidget(Kappa[i], i + 1, 2);
        grid->addWidget(Peso[i], i + 1, 3);
    }

    auto* correction = texts_.add(new QGroupBox(this), QT_TR_NOOP("Correzione errori"));
    auto* correctionGrid = new QGridLayout(correction);
    correctionGrid->addWidget(texts_.add(new QLabel(correction), QT_TR_NOOP("Sovrapeso")), 0, 0, 1,
                              2, Qt::AlignHCenter);
    correctionGrid->addWidget(texts_.add(new QLabel(correction), QT_TR_NOOP("Sottopeso")), 0, 2, 1,
                              2, Qt::AlignHCenter);
    // Button i goes in column i of row 1. The two headers above each span two columns.
    for (std::size_t i = 0; i < kCorrections.size(); ++i) {
        const Correction& c = kCorrections[i];
        corrections_[i] = texts_.add(namedButton(correction, {}, QLatin1String(c.name)), c.caption);
        correctionGrid->addWidget(corrections_[i], 1, static_cast<int>(i));
        // The lambda captures change by value, so each button applies its own amount.
        connect(corrections_[i], &QPushButton::clicked, this,
                [this, change = c.change] { correctFactors(change); });
    }

    save_ = texts_.add(namedButton(this, {}, QStringLiteral("Salva")), QT_TR_NOOP("Salva"));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(automatic);
    layout->addWidget(manual);
    layout->addWidget(correction);
    layout->addWidget(save_, 0, Qt::AlignRight);

    // Start and stop run as flows of the run. "Salva" only accepts the dialog: closed() saves when
    // the result is QDialog::Accepted.
    connect(start, &QPushButton::clicked, this, [this] { run_.startFlow(startCalibration()); });
    connect(stop, &QPushButton::clicked, this, [this] { run_.startFlow(stopCalibration()); });
    connect(save_, &QPushButton::clicked, this, &QDialog::accept);
    prepare();
}

void TCalibrazione_Linee::retranslate() {
    texts_.retranslate();
}

// Called at every opening as well, so each opening offers 200 again.
void TCalibrazione_Linee::prepare() {
    PesoCamp->setText(QStringLiteral("200"));
}

// The animation is the only running flag. Starting refuses to run twice, and stopping or closing
// ends a stream only while the animation runs.
bool TCalibrazione_Linee::streaming() const {
    return animation_->isRunning();
}

// A window already in use, or a confirmation the operator refuses, leaves everything as it was.
void TCalibrazione_Linee::openFromMenu() {
    if (inUse())
        return;
    run_.log("iniz calibrazione\r\n");
    if (!beginOpening(
            tr("Verificare che la macchina sia vuota, premere Sì per eseguire la calibrazione.")))
        return;
    const MachineSettings& settings = machineSettings();
    for (int i = 0; i < kLines; ++i) {
        // Kept so that a close without "Salva" can put back exactly these factors.
        storedFactors_[i] = settings.kpeso[i];
        Kappa[i]->setText(aligned4(settings.kpeso[i]));
        NPass[i]->clear();
        Peso[i]->clear();
    }
    // Readings from any earlier opening are cleared just above.
    prepare();
    run_.setServiceMode(ServiceRun::kCalibration);
    showModal();
}

QCoro::Task<> TCalibrazione_Linee::startCalibration() {
    // A second "Inizia" during a stream does nothing.
    if (streaming())
        co_return;
    const LenientNumber typed = readLenient(text(PesoCamp));
    // Text that does not read cleanly as a number starts nothing.
    if (!typed.clean)
        co_return;
    // With a weight multiplier the controller weighs in its units: the sample becomes a whole
    // number of them, and the field shows what that is in grams.
    const int multiplier = machineSettings().xmoltiply;
    int sample = typed.value;
    // Example: multiplier 3 and 200 typed give a sample of 66, and the field shows 198. With
    // multiplier 2 and 299 typed, the sample is 149 and the field shows 298; the check below then
    // rejects it.
    if (multiplier >= 2) {
        sample = typed.value / multiplier;
        PesoCamp->setText(aligned4(1LL * sample * multiplier));
    }
    if (sample < kLightestSample || sample > kHeaviestSample)
        co_return;
    // A start the controller refuses still counts as streaming until "Fine": the link has told
    // the operator, and "Fine" then finds no reader and sends nothing.
    animation_->start();
    setManualEnabled(false);
    // Between 150 and 999 the value always has three digits, for example 200 becomes "200".
    const std::string weight = zeroFilled(sample, 3);
    // The hold lasts until the coroutine ends, so it covers the whole exchange below.
    const auto hold = run_.holdLine();
    co_await controllerExchange(run_,
                                [&weight](cDravo& c) { return c.StartLineCalibration(weight); });
}

// Without a stream there is nothing to end and nothing is sent.
QCoro::Task<> TCalibrazione_Linee::stopCalibration() {
    if (streaming())
        co_await stopStream();
}

// The animation stops before the await. That makes streaming() false at once, so a close or
// another "Fine" during the stop does not start a second one.
QCoro::Task<> TCalibrazione_Linee::stopStream() {
    animation_->stop();
    setManualEnabled(true);
    co_await endStream(&cDravo::StopLineCalibration);
}

// No record this tick leaves the rows unchanged.
QCoro::Task<> TCalibrazione_Linee::feed() {
    const auto record = co_await pollStream(run_, &cDravo::PollLineCalibration);
    if (record)
        showReading(*record);
}

// A record whose line number does not read cleanly, or is outside 1 to 4, is dropped.
void TCalibrazione_Linee::showReading(const rcCalibrazioneLinee& record) {
    const LenientNumber line = readLenient(record.line);
    if (!line.clean || line.value < 1 || line.value > kLines)
        return;
    const int i = line.value - 1;
    const int multiplier = machineSettings().xmoltiply;
    const int weight = lenientInt(record.weight);
    NPass[i]->setText(aligned4(lenientInt(record.passes)));
    // With a multiplier, the weight is converted back to grams and zero-padded to four digits: 100
    // with multiplier 3 shows "0300". The 1LL keeps the product from overflowing int.
    Peso[i]->setText(multiplier >= 2 ? QString::fromStdString(
                                           padZeros(std::to_string(1LL * weight * multiplier), 4))
                                     : aligned4(weight));
    Kappa[i]->setText(aligned4(lenientInt(record.factor)));
}

// Applies to all four fields. Text that does not read cleanly counts as 0; a positive change then
// raises it, while a negative one leaves it at 0, because 0 is not above 700.
void TCalibrazione_Linee::correctFactors(int change) {
    for (QLineEdit* factor : Kappa) {
        const LenientNumber typed = readLenient(text(factor));
        int value = typed.clean ? typed.value : 0;
        // The bound is checked before adding, so one step can cross it. Examples: 1090 + 50 gives
        // 1140, 1100 stays 1100, 720 - 50 gives 670, and 700 stays 700.
        if (change > 0 ? value < kHighestCorrected : value > kLowestCorrected)
            value += change;
        factor->setText(aligned4(value));
    }
}

// Runs during the automatic procedure, so the operator can neither save nor edit the factors the
// stream is writing.
void TCalibrazione_Linee::setManualEnabled(bool enabled) {
    save_->setEnabled(enabled);
    for (QLineEdit* factor : Kappa)
        factor->setEnabled(enabled);
    for (QPushButton* correction : corrections_)
        correction->setEnabled(enabled);
}

// The stream is ended first, so the factors it last wrote are in the fields before saving.
QCoro::Task<> TCalibrazione_Linee::closed(int result) {
    if (streaming())
        co_await stopStream();
    if (result == QDialog::Accepted)
        saveFactors();
    else
        machineSettings().kpeso = storedFactors_;
    run_.log("fine calibrazione\r\n");
    endClosing();
}

// Only fields that read cleanly overwrite their line's factor; any other field keeps the stored
// one.
void TCalibrazione_Linee::saveFactors() {
    MachineSettings& settings = machineSettings();
    for (int i = 0; i < kLines; ++i) {
        const LenientNumber typed = readLenient(text(Kappa[i]));
        if (typed.clean)
            settings.kpeso[i] = typed.value;
    }
    const SettingsOutcome saved = run_.saveSettings();
    if (!saved.ok())
        run_.error(saved.error);
    // The factors in use, not the texts: a field left empty keeps its line's factor here too.
    std::string factors;
    // Each factor becomes four zero-filled digits, in line order. For example, 1000, 980, 1020 and
    // 995 give "1000098010200995".
    for (int factor : settings.kpeso)
        factors += zeroFilled(factor, 4);
    // Board codes above 2 get the factor string directly; the others get reconfigure(false)
    // instead.
    if (run_.boardCode() > 2)
        run_.sendCalibrationFactors(factors);
    else
        run_.reconfigure(false);
}
