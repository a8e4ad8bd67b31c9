#pragma once

#include "ServiceWindow.h"

#include <array>

class QCheckBox;
class QChartView;
class QGroupBox;
class QLineEdit;
class QLineSeries;
class QPushButton;
class QValueAxis;
class UpDown;
struct rcTracciaGrafica;

// "Funzione Oscilloscopio": the weighing signal of one line as the controller samples it while
// a cup passes over the load cell, 100 samples per cup, drawn as two curves: the part inside the
// line's weight-reading window and the rest. The technician picks the line and the trigger
// threshold, starts and stops the capture, turns the encoder's zero phase to shift the curve
// ("Aggiorna" stores it and opens the window again) and may keep every trace in a file. The
// coverage tells how many cups of the chain have drawn a trace since the line was chosen.
class TTestOscilloscopio : public ServiceWindow {
    Q_OBJECT
public:
    // The result of the close that "Aggiorna" makes.
    static constexpr int kUpdatePhase = 2;
    // Cups counted for the coverage.
    static constexpr int kCountedCups = 500;

    TTestOscilloscopio(ServiceRun& run, QWidget* parent);

    // "&Oscilloscopio".
    void openFromMenu();
    // The polling loop's step while serviceMode is 6: one trace, while the capture runs.
    QCoro::Task<> feed();
    bool capturing() const { return capturing_; }

protected:
    void showEvent(QShowEvent* event) override;

private:
    void prepare();
    QCoro::Task<> capture();
    QCoro::Task<> stopCapture();
    QCoro::Task<> closed(int result) override;
    void retranslate() override;
    // The capture button's text, kept in Italian for a change of language.
    void showCaptureCaption(const char* caption);
    void takeTrace(const rcTracciaGrafica& trace);
    void redraw(int shift);
    void clearCurves();
    void setVerticalRange(double minimum, double maximum);
    void zoom();
    void lineChosen(int line);
    void phaseTurned(int phase);

    FixedTexts texts_{"TTestOscilloscopio"};
    QGroupBox* phase_ = nullptr;
    const char* captureCaption_ = QT_TR_NOOP("Cattura");
    QLineEdit* Linea = nullptr;
    QLineEdit* Tazza = nullptr;
    QLineEdit* Minimo = nullptr;
    QLineEdit* Massimo = nullptr;
    QLineEdit* Limite = nullptr;
    QLineEdit* Fase = nullptr;
    QLineEdit* copertura = nullptr;
    std::array<QLineEdit*, 4> Inizio{};
    std::array<QLineEdit*, 4> Fine{};
    UpDown* UpDown1 = nullptr;
    UpDown* UpDown2 = nullptr;
    UpDown* UpDown3 = nullptr;
    QCheckBox* saveflag = nullptr;
    QPushButton* Capture = nullptr;
    QChartView* Chartfx1 = nullptr;
    QLineSeries* inside_ = nullptr;
    QLineSeries* outside_ = nullptr;
    QValueAxis* horizontal_ = nullptr;
    QValueAxis* vertical_ = nullptr;

    bool capturing_ = false;
    // A start has gone to the controller (or waits its turn on the lane) and no stop since: the
    // controller may be streaming even when the start is refused or its answer has not come.
    bool startSent_ = false;
    int phaseAtOpening_ = 0;
    int currentPhase_ = 0;
    // The reading window of the line captured, in points.
    int windowStart_ = 1;
    int windowEnd_ = 100;
    std::array<int, 100> samples_{};
    // Traces received per cup 1 to 500 since the line was last chosen.
    std::array<int, kCountedCups> hits_{};
};
