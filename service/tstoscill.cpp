/*
 * Shows the controller's trace of one line as two chart curves, split by that line's reading
 * window, and stores a new encoder zero phase. The constructor builds the widgets and wires the
 * spinners and buttons. capture() sends StartTrace with the line and threshold texts and sets
 * capturing_. While capturing_ holds, each feed() polls one trace, and takeTrace() updates the
 * fields, the per-cup hit counts and samples_, then redraws them shifted by currentPhase_ minus
 * phaseAtOpening_. closed() stops any stream that startSent_ marks; after "Aggiorna" it also saves
 * the phase, reconfigures, and runs prepare() and showModal() again.
 */
#include "tstoscill.h"

#include "MachineSettings.h"
#include "NumberText.h"
#include "ServiceFields.h"
#include "StreamPoll.h"
#include "TraceCurves.h"
#include "TraceFile.h"
#include "UpDown.h"

#include <QChart>
#include <QChartView>
#include <QCheckBox>
#include <QDir>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QLineSeries>
#include <QPushButton>
#include <QShowEvent>
#include <QSignalBlocker>
#include <QVBoxLayout>
#include <QValueAxis>

#include <algorithm>
#include <cmath>
#include <optional>

namespace {

constexpr int kSamples = TraceCurves::kSamples;
// The converter's whole range, in raw counts: the axis shows it in quarters.
constexpr double kWholeRange = 1024;
// A quarter of the whole range, 256 counts, so the full range shows four intervals.
constexpr double kWholeTicks = kWholeRange / 4;
// The margin is added above the maximum only; the minimum stays where the field puts it.
constexpr int kZoomMarginPercent = 20;

// Round ticks: a quarter of the whole range over a good part of it, otherwise 1, 2 or 5 times a
// power of ten, some five to ten of them over the span shown.
double tickStep(double span) {
    // Example: any span of 512 or more, including the whole 1024, gets the fixed 256 step.
    if (span >= kWholeRange / 2)
        return kWholeTicks;
    // The floor of 1 keeps log10 defined when the span is zero or negative, for example after a
    // zoom with Minimo above Massimo. Worked case: a span of 120 gives rough 24 and power 10; 1×10
    // and 2×10 fall short, 5×10 = 50 is returned.
    const double rough = std::max(span, 1.0) / 5;
    const double power = std::pow(10.0, std::floor(std::log10(rough)));
    for (const double times : {1.0, 2.0, 5.0}) {
        if (times * power >= rough)
            return times * power;
    }
    // Reached when rough lies between 5 and 10 times the power. For example, a span of 300 gives
    // rough 60 and power 10, and 50 < 60, so the step is 100.
    return 10 * power;
}

// A field whose text does not read cleanly as a number yields the caller's fallback, so later
// arithmetic never sees partial text.
int numberOr(const QLineEdit* field, int otherwise) {
    const LenientNumber typed = readLenient(field->text().toStdString());
    return typed.clean ? typed.value : otherwise;
}

// Right-aligned to width 3, the format used for the window fields and the phase.
QString aligned3(int value) {
    return QString::fromStdString(rightAligned(value, 3));
}

QLineSeries* curve(const QColor& colour) {
    auto* series = new QLineSeries;
    series->setColor(colour);
    series->setPointsVisible(false);
    return series;
}

// Point i is placed at x = i, so there are kSamples + 1 points over the horizontal axis range
// 0..kSamples. replace() swaps the whole list in one step rather than point by point.
void setCurve(QLineSeries* series, const std::array<int, kSamples + 1>& values) {
    QList<QPointF> points;
    points.reserve(kSamples + 1);
    for (int i = 0; i <= kSamples; ++i)
        points.append(QPointF(i, values[i]));
    series->replace(points);
}

// A window start or end field: at most three characters, and its width fits about six digits.
QLineEdit* editField(QWidget* parent, const QString& name) {
    auto* field = new QLineEdit(parent);
    field->setObjectName(name);
    field->setAlignment(Qt::AlignRight);
    field->setMaxLength(3);
    field->setMaximumWidth(field->fontMetrics().horizontalAdvance(QStringLiteral("000000")));
    return field;
}

} // namespace

TTestOscilloscopio::TTestOscilloscopio(ServiceRun& run, QWidget* parent)
    : ServiceWindow(run, parent) {
    setObjectName(QStringLiteral("TestOscilloscopio"));
    texts_.add(this, QT_TR_NOOP("Funzione Oscilloscopio"));

    // capture() and takeTrace() read Linea's text, not the spinner. lineChosen keeps the two in
    // step.
    Linea = readingField(this, QStringLiteral("Linea"), QStringLiteral("1"));
    UpDown1 = new UpDown(QStringLiteral("UpDown1"), 1, 4, 1, this);
    Limite = readingField(this, QStringLiteral("Limite"), QStringLiteral("300"));
    UpDown2 = new UpDown(QStringLiteral("UpDown2"), 100, 1000, 300, this);
    Tazza = readingField(this, QStringLiteral("Tazza"));
    Minimo = readingField(this, QStringLiteral("Minimo"));
    Massimo = readingField(this, QStringLiteral("Massimo"));
    copertura = readingField(this, QStringLiteral("copertura"));
    for (QLineEdit* field : {Linea, Limite, Tazza, Minimo, Massimo})
        field->setMaximumWidth(field->fontMetrics().horizontalAdvance(QStringLiteral("00000000")));
    copertura->setFixedWidth(
        copertura->fontMetrics().horizontalAdvance(QStringLiteral("0000/0000  ")));

    auto* top = new QGridLayout;
    const auto addPair = [&](int column, const char* caption, QWidget* field,
                             QWidget* spinner = nullptr) {
        // Each pair puts its caption in row 0 and its field, with any spinner beside it, in row 1
        // of the same column.
        top->addWidget(texts_.add(new QLabel(this), caption), 0, column);
        auto* box = new QHBoxLayout;
        box->setSpacing(2);
        box->addWidget(field);
        if (spinner)
            box->addWidget(spinner);
        top->addLayout(box, 1, column);
    };
    addPair(0, QT_TR_NOOP("Linea in esame"), Linea, UpDown1);
    addPair(1, QT_TR_NOOP("Soglia lnnesco"), Limite, UpDown2);
    addPair(2, QT_TR_NOOP("Tazza"), Tazza);
    addPair(3, QT_TR_NOOP("minimo"), Minimo);
    addPair(4, QT_TR_NOOP("massimo"), Massimo);
    top->addWidget(copertura, 1, 5);
    // The stretch in the empty column 6 keeps the fields packed to the left.
    top->setColumnStretch(6, 1);

    auto* windows = new QGridLayout;
    windows->addWidget(texts_.add(new QLabel(this), QT_TR_NOOP("Inizio")), 0, 1, Qt::AlignHCenter);
    windows->addWidget(texts_.add(new QLabel(this), QT_TR_NOOP("Fine")), 0, 2, Qt::AlignHCenter);
    for (int i = 0; i < 4; ++i) {
        const QString n = QString::number(i + 1);
        // The first keeps the lower-case name it has always had.
        Inizio[i] =
            editField(this, (i == 0 ? QStringLiteral("inizio") : QStringLiteral("Inizio")) + n);
        Fine[i] = editField(this, QStringLiteral("Fine") + n);
        windows->addWidget(new QLabel(QStringLiteral("L ") + n, this), i + 1, 0);
        windows->addWidget(Inizio[i], i + 1, 1);
        windows->addWidget(Fine[i], i + 1, 2);
    }

    // phase_ is kept so retranslate() can size it to its translated title.
    phase_ = texts_.add(new QGroupBox(this), QT_TR_NOOP("Regolazione Fase"));
    Fase = readingField(phase_, QStringLiteral("Fase"));
    UpDown3 = new UpDown(QStringLiteral("UpDown3"), 0, 99, 0, phase_);
    auto* update =
        texts_.add(namedButton(phase_, {}, QStringLiteral("Aggiorna")), QT_TR_NOOP("Aggiorna"));
    auto* phaseLayout = new QGridLayout(phase_);
    phaseLayout->addWidget(texts_.add(new QLabel(phase_), QT_TR_NOOP("Fase Zero")), 0, 0, 1, 2);
    phaseLayout->addWidget(Fase, 1, 0);
    phaseLayout->addWidget(UpDown3, 1, 1);
    phaseLayout->addWidget(update, 2, 0, 1, 2);

    saveflag = texts_.add(new QCheckBox(this), QT_TR_NOOP("Salva su File"));
    saveflag->setObjectName(QStringLiteral("saveflag"));
    auto* zoomIn = texts_.add(namedButton(this, {}, QStringLiteral("Zoom")), QT_TR_NOOP("Zoom"));
    auto* whole =
        texts_.add(namedButton(this, {}, QStringLiteral("Globale")), QT_TR_NOOP("Globale"));
    Capture = namedButton(this, {}, QStringLiteral("Capture"));

    auto* side = new QVBoxLayout;
    side->addLayout(windows);
    side->addWidget(phase_);
    side->addWidget(saveflag);
    side->addStretch(1);
    side->addWidget(zoomIn);
    side->addWidget(whole);
    side->addWidget(Capture);

    auto* chart = new QChart;
    chart->setAnimationOptions(QChart::NoAnimation);
    inside_ = curve(QColor(0, 128, 0));
    outside_ = curve(QColor(255, 0, 0));
    chart->addSeries(inside_);
    chart->addSeries(outside_);
    horizontal_ = new QValueAxis;
    horizontal_->setRange(0, kSamples);
    // Labels every ten points, grid lines every five.
    horizontal_->setTickCount(kSamples / 10 + 1);
    horizontal_->setMinorTickCount(1);
    horizontal_->setLabelFormat(QStringLiteral("%d"));
    vertical_ = new QValueAxis;
    vertical_->setLabelFormat(QStringLiteral("%d"));
    // Dynamic ticks anchored at 0 put the lines on multiples of the interval chosen in
    // setVerticalRange. For example, a range of 200..800 with step 200 gives 200, 400, 600 and
    // 800.
    vertical_->setTickType(QValueAxis::TicksDynamic);
    vertical_->setTickAnchor(0);
    chart->addAxis(horizontal_, Qt::AlignBottom);
    chart->addAxis(vertical_, Qt::AlignLeft);
    for (QLineSeries* series : {inside_, outside_}) {
        series->attachAxis(horizontal_);
        series->attachAxis(vertical_);
    }
    chart->legend()->setAlignment(Qt::AlignBottom);
    Chartfx1 = new QChartView(chart, this);
    Chartfx1->setObjectName(QStringLiteral("Chartfx1"));
    Chartfx1->setRenderHint(QPainter::Antialiasing);
    Chartfx1->setMinimumSize(720, 400);
    setVerticalRange(0, kWholeRange);
    clearCurves();
    // Called after every widget, series and axis it touches exists, since it dereferences each of
    // them.
    retranslate();

    auto* middle = new QHBoxLayout;
    middle->addWidget(Chartfx1, 1);
    middle->addLayout(side);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addLayout(middle, 1);

    connect(UpDown1, &UpDown::positionChanged, this, &TTestOscilloscopio::lineChosen);
    connect(UpDown2, &UpDown::positionChanged, this,
            [this](int threshold) { Limite->setText(threeDigits(threshold)); });
    connect(UpDown3, &UpDown::positionChanged, this, &TTestOscilloscopio::phaseTurned);
    // done() with kUpdatePhase makes closed() store the phase and open the window afresh.
    connect(update, &QPushButton::clicked, this, [this] { done(kUpdatePhase); });
    connect(zoomIn, &QPushButton::clicked, this, &TTestOscilloscopio::zoom);
    connect(whole, &QPushButton::clicked, this, [this] { setVerticalRange(0, kWholeRange); });
    // The capture runs as a flow on run_, so the click handler returns before the exchange ends.
    connect(Capture, &QPushButton::clicked, this, [this] { run_.startFlow(capture()); });
}

void TTestOscilloscopio::retranslate() {
    texts_.retranslate();
    // The 40 pixels leave room for the frame around the translated title.
    phase_->setMinimumWidth(phase_->fontMetrics().horizontalAdvance(phase_->title()) + 40);
    Capture->setText(tr(captureCaption_));
    inside_->setName(tr("Finestra di lettura"));
    outside_->setName(tr("Fuori finestra"));
    horizontal_->setTitleText(tr("Punto di campionamento"));
    vertical_->setTitleText(tr("Segnale (conteggi grezzi)"));
}

void TTestOscilloscopio::showCaptureCaption(const char* caption) {
    // The untranslated key is kept so retranslate() can show the caption again in the new
    // language.
    captureCaption_ = caption;
    Capture->setText(tr(caption));
}

void TTestOscilloscopio::openFromMenu() {
    // When beginOpening refuses, nothing is prepared and the mode is left as it was.
    if (!beginOpening(tr("Attenzione! nel quadro che segue è possibile alterare il "
                         "funzionamento della macchina, si vuole proseguire?")))
        return;
    prepare();
    showModal();
}

// Resets the whole window from the machine settings. It must run before every showModal(),
// including the reopening after "Aggiorna".
void TTestOscilloscopio::prepare() {
    const MachineSettings& settings = machineSettings();
    for (int i = 0; i < 4; ++i) {
        Inizio[i]->setText(aligned3(settings.inenc[i]));
        Fine[i]->setText(aligned3(settings.fienc[i]));
    }
    {
        // Blocking the signal keeps phaseTurned from redrawing stale samples and moving
        // currentPhase_ before phaseAtOpening_ is set.
        const QSignalBlocker quiet(UpDown3);
        UpDown3->setPosition(settings.zeroencoder);
    }
    // The shift is measured from this value, so every trace after opening is drawn unshifted until
    // the spinner moves.
    phaseAtOpening_ = settings.zeroencoder;
    Fase->setText(aligned3(settings.zeroencoder));
    windowStart_ = settings.inenc[0];
    windowEnd_ = settings.fienc[0];
    capturing_ = false;
    // This mode makes the polling loop call feed(). feed() still does nothing until capturing_ is
    // set.
    run_.setServiceMode(ServiceRun::kOscilloscope);
    clearCurves();
    showCaptureCaption(QT_TR_NOOP("Cattura"));
    // Taken from the spinner after setPosition, so later shifts compare the same kind of value
    // that phaseTurned receives.
    currentPhase_ = UpDown3->position();
}

void TTestOscilloscopio::showEvent(QShowEvent* event) {
    ServiceWindow::showEvent(event);
    // Shows that come from the window system, such as a restore, keep the caption and any zoom as
    // they were.
    if (event->spontaneous())
        return;
    showCaptureCaption(QT_TR_NOOP("cattura"));
    setVerticalRange(0, kWholeRange);
}

QCoro::Task<> TTestOscilloscopio::capture() {
    // Disabled for the whole exchange, so a second click cannot start or stop twice.
    Capture->setEnabled(false);
    if (capturing_) {
        co_await stopCapture();
    } else {
        clearCurves();
        // A Linea outside 1..4 leaves the reading window as it was.
        const int line = numberOr(Linea, 1);
        if (line >= 1 && line <= 4) {
            windowStart_ = numberOr(Inizio[line - 1], 1);
            windowEnd_ = numberOr(Fine[line - 1], 1);
        }
        // The two texts are sent back to back. For example, line "1" and threshold "300" send
        // "1300".
        const std::string data = (Linea->text() + Limite->text()).toStdString();
        // The hold is kept across the exchange and released when the coroutine ends.
        const auto hold = run_.holdLine();
        // Set before the exchange, so a close during the wait knows a stop is needed.
        startSent_ = true;
        const bool started =
            co_await controllerExchange(run_, [&data](cDravo& c) { return c.StartTrace(data); });
        // A close meanwhile has queued its stop behind this start: the window stays idle.
        if (started && startSent_) {
            capturing_ = true;
            showCaptureCaption(QT_TR_NOOP("Ferma"));
        }
    }
    Capture->setEnabled(true);
}

QCoro::Task<> TTestOscilloscopio::stopCapture() {
    // Only a capture under way had a reader to end; without one the stop reports false although
    // its ESC went out, and a refused start has told the operator already.
    const bool wasCapturing = capturing_;
    // Both flags drop before the stop is awaited: feed() stops polling at once, and a close
    // meanwhile does not send a second stop.
    capturing_ = false;
    startSent_ = false;
    showCaptureCaption(QT_TR_NOOP("cattura"));
    const bool stopped = co_await endStream(&cDravo::StopTrace);
    if (!stopped && wasCapturing && controllerPresent(run_))
        run_.information(tr("Fine funzione oscilloscopio... non eseguita!"));
}

QCoro::Task<> TTestOscilloscopio::closed(int result) {
    // Whichever way the window goes, its stream ends: also "Aggiorna", which opens it afresh.
    // A start still waiting for its answer is followed on the lane by this stop, so the
    // controller never streams on behind a closed window.
    if (startSent_)
        co_await stopCapture();
    // Any result other than kUpdatePhase only finishes closing.
    if (result != kUpdatePhase) {
        endClosing();
        co_return;
    }
    // The new phase reaches the controller with the installation, at the first status answer
    // after the window is finally closed.
    MachineSettings& settings = machineSettings();
    settings.zeroencoder = currentPhase_;
    const SettingsOutcome saved = run_.saveSettings();
    // A failed save is reported, but the new phase is still applied and the window reopens.
    if (!saved.ok())
        run_.error(saved.error);
    run_.reconfigure(true);
    // prepare() makes the stored phase the new phaseAtOpening_, so the next traces start unshifted
    // again.
    prepare();
    showModal();
}

QCoro::Task<> TTestOscilloscopio::feed() {
    // Nothing is polled until a start has succeeded.
    if (!capturing_)
        co_return;
    const auto trace = co_await pollStream(run_, &cDravo::PollTrace);
    // An empty result leaves the fields and curves as they were.
    if (trace)
        takeTrace(*trace);
}

void TTestOscilloscopio::takeTrace(const rcTracciaGrafica& trace) {
    // The problem is reported, but the trace is still shown.
    if (!trace.logProblem.empty())
        run_.error(QString::fromStdString(trace.logProblem));
    if (saveflag->isChecked()) {
        // One box, not one per trace: keeping traces stops until the operator ticks it again.
        const QString failure = appendTrace(QDir::currentPath(), Linea->text(), trace);
        if (!failure.isEmpty()) {
            saveflag->setChecked(false);
            run_.error(failure);
        }
    }
    const LenientNumber cup = readLenient(trace.cup);
    // A cup number that does not read cleanly counts as cup 1. Numbers outside 1..500 count for
    // nothing.
    const int cupNumber = cup.clean ? cup.value : 1;
    if (cupNumber >= 1 && cupNumber <= kCountedCups)
        ++hits_[cupNumber - 1];
    const int cups = machineSettings().numtazze;
    // Only the first 500 cups can be counted, but the total shown is the configured one. For
    // example, with 600 cups the text can reach at most 500/600.
    const int counted = std::clamp(cups, 0, kCountedCups);
    const auto seen =
        std::count_if(hits_.begin(), hits_.begin() + counted, [](int hits) { return hits > 0; });
    copertura->setText(aligned4(seen) + '/' + aligned4(cups));
    Tazza->setText(QString::fromStdString(trace.cup));
    Minimo->setText(QString::fromStdString(trace.minimum));
    Massimo->setText(QString::fromStdString(trace.maximum));
    for (int i = 0; i < kSamples; ++i) {
        const LenientNumber sample = readLenient(trace.samples[i]);
        // Samples that do not read cleanly are drawn as 0.
        samples_[i] = sample.clean ? sample.value : 0;
    }
    // For example, a phase of 12 at opening and the spinner now at 15 shift the curve by 3.
    redraw(currentPhase_ - phaseAtOpening_);
}

void TTestOscilloscopio::redraw(int shift) {
    // traceCurves splits the stored samples into the inside and outside curves for the reading
    // window, after the shift.
    const TraceCurves curves = traceCurves(samples_, shift, windowStart_, windowEnd_);
    setCurve(inside_, curves.inside);
    setCurve(outside_, curves.outside);
}

void TTestOscilloscopio::clearCurves() {
    // All-zero curves, so a new capture never shows the previous trace.
    const std::array<int, kSamples + 1> flat{};
    setCurve(inside_, flat);
    setCurve(outside_, flat);
}

void TTestOscilloscopio::setVerticalRange(double minimum, double maximum) {
    vertical_->setRange(minimum, maximum);
    // The tick step follows the span, so zooming in gives finer grid lines.
    vertical_->setTickInterval(tickStep(maximum - minimum));
}

void TTestOscilloscopio::zoom() {
    // The bounds come from the last trace's minimum and maximum, or from 0 and the whole range
    // when a field does not read cleanly. For example, 200 and 700 give a range of 200..800.
    const double minimum = numberOr(Minimo, 0);
    const double maximum = numberOr(Massimo, static_cast<int>(kWholeRange));
    setVerticalRange(minimum, maximum + (maximum - minimum) * kZoomMarginPercent / 100);
}

void TTestOscilloscopio::lineChosen(int line) {
    Linea->setText(QString::number(line));
    // The coverage starts over for the new line. The reading window changes only at the next
    // capture.
    hits_.fill(0);
}

void TTestOscilloscopio::phaseTurned(int phase) {
    Fase->setText(aligned3(phase));
    // The samples already received are redrawn with the new shift. Later traces use currentPhase_,
    // which is set just after.
    redraw(phase - phaseAtOpening_);
    currentPhase_ = phase;
}
