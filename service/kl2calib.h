#pragma once

#include "ServiceWindow.h"

#include <array>

class CalibrationAnimation;
class QLineEdit;
class QPushButton;
struct rcCalibrazioneLinee;

// "Calibrazione Linee": the calibration factor K of each weighing line. In the automatic
// procedure the controller streams, while a sample of known weight passes over the cups, the
// passes, the weight measured and the factor it proposes for each line; in the manual procedure
// the operator types the factors or shifts all four with the correction buttons. "Salva" stores
// the factors and has the polling loop send them; any other close puts back those stored.
class TCalibrazione_Linee : public ServiceWindow {
    Q_OBJECT
public:
    static constexpr int kLines = 4;

    TCalibrazione_Linee(ServiceRun& run, QWidget* parent);

    // "&Calibrazione".
    void openFromMenu();
    // Start-up: the sample weight the window offers first.
    void prepare();
    // The polling loop's step while serviceMode is 3: one record of the stream, when one came.
    QCoro::Task<> feed();
    // The animation runs from "Inizia" to "Fine" or the close.
    bool streaming() const;

private:
    QCoro::Task<> startCalibration();
    QCoro::Task<> stopCalibration();
    QCoro::Task<> stopStream();
    QCoro::Task<> closed(int result) override;
    void retranslate() override;
    void showReading(const rcCalibrazioneLinee& record);
    void correctFactors(int change);
    void setManualEnabled(bool enabled);
    void saveFactors();

    FixedTexts texts_{"TCalibrazione_Linee"};
    QLineEdit* PesoCamp = nullptr;
    std::array<QLineEdit*, kLines> NPass{};
    std::array<QLineEdit*, kLines> Kappa{};
    std::array<QLineEdit*, kLines> Peso{};
    std::array<QPushButton*, 4> corrections_{};
    QPushButton* save_ = nullptr;
    CalibrationAnimation* animation_ = nullptr;
    // The factors stored when the window opened, put back by a close without "Salva".
    std::array<int, kLines> storedFactors_{};
};
