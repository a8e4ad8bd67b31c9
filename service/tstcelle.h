#pragma once

#include "ServiceWindow.h"

#include <array>

class QLineEdit;

// "Test Celle": the live reading of the four load cells, asked for at every tick. A controller
// that does not answer is reported once per opening, not at every tick, until it answers again.
class TTestCelle : public ServiceWindow {
    Q_OBJECT
public:
    TTestCelle(ServiceRun& run, QWidget* parent);

    // "Controllo CE&LLE".
    void openFromMenu();
    // The polling loop's step while serviceMode is 1: one reading of the cells.
    QCoro::Task<> feed();

private:
    QCoro::Task<> closed(int result) override;
    void retranslate() override;

    FixedTexts texts_{"TTestCelle"};

    std::array<QLineEdit*, 4> Cella{};
    // The last reading failed and the operator has been told.
    bool unanswered_ = false;
};
