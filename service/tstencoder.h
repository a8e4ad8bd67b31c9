#pragma once

#include "ServiceWindow.h"

#include <array>

class QLineEdit;

// "Test Encoder": the encoder's turn counter, its value and the last five errors it counted.
class TTestEncoder : public ServiceWindow {
    Q_OBJECT
public:
    TTestEncoder(ServiceRun& run, QWidget* parent);

    // "&Encoder".
    QCoro::Task<> openFromMenu();
    // The polling loop's step while serviceMode is 4: the latest values.
    QCoro::Task<> feed();

private:
    QCoro::Task<> closed(int result) override;
    void retranslate() override;

    FixedTexts texts_{"TTestEncoder"};

    // NGiro, Valore, Errore1 to Errore5.
    std::array<QLineEdit*, 7> fields_{};
};
