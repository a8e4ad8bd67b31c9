#pragma once

#include <QCoroTask>
#include <QObject>

#include <memory>

class ServiceRun;
class TCalibrazione_Linee;
class TTestCelle;
class TTestEncoder;
class TTestMem;
class TTestOscilloscopio;
class TTestTazzeVuote;
class Ttabtara;
class QWidget;

// The service windows of the main window, created once with it and living as long as it does,
// and the step of the polling loop that feeds the one open.
class ServiceWindows : public QObject {
    Q_OBJECT
public:
    ServiceWindows(std::unique_ptr<ServiceRun> run, QWidget* mainWindow);
    ~ServiceWindows() override;

    // The entries of the menu "&Assistenza".
    void calibration();
    void cells();
    void storedNet();
    void encoder();
    void emptyCups();
    void oscilloscope();
    void tareTable();
    void reset();

    // Start-up: the sample weight the calibration offers first.
    void prepare();
    // Gives the window of serviceMode (1 to 6) its next reading.
    QCoro::Task<> feed(int serviceMode);

private:
    std::unique_ptr<ServiceRun> run_;
    TCalibrazione_Linee* calibration_;
    TTestCelle* cells_;
    TTestMem* storedNet_;
    TTestEncoder* encoder_;
    TTestTazzeVuote* emptyCups_;
    TTestOscilloscopio* oscilloscope_;
    Ttabtara* tareTable_;
};
