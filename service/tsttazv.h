#pragma once

#include "ServiceWindow.h"

#include <array>

class QLineEdit;
class QLabel;
class QPushButton;
class UpDown;

// "Test Tazze Vuote": while the check runs, the controller reports every empty cup whose weight
// strays beyond the limit, in either direction, and activates exit 1 on it; the window shows the
// last such cup of each line and how far it strayed.
class TTestTazzeVuote : public ServiceWindow {
    Q_OBJECT
public:
    static constexpr int kLines = 4;

    TTestTazzeVuote(ServiceRun& run, QWidget* parent);

    // "Co&ntrollo Tazze".
    void openFromMenu();
    // The polling loop's step while serviceMode is 5: one reported cup, while the check runs.
    QCoro::Task<> feed();
    bool running() const { return running_; }

private:
    QCoro::Task<> startCheck();
    QCoro::Task<> closed(int result) override;
    void retranslate() override;
    void showLimit(int position);

    FixedTexts texts_{"TTestTazzeVuote"};
    QLabel* note_ = nullptr;
    std::array<QLineEdit*, kLines> NTazza{};
    std::array<QLineEdit*, kLines> Valore{};
    QLineEdit* LimiteGr = nullptr;
    UpDown* UpDown1 = nullptr;
    QPushButton* start_ = nullptr;
    bool running_ = false;
};
