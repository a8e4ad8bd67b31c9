#pragma once

#include "ServiceWindow.h"

#include <QString>

#include <array>
#include <string>

class QLineEdit;

// The tare field after a stream record: the controller's tare for the cup in the operator's unit,
// or what the field showed while the controller has none for it ("   0").
QString tareShown(const std::string& streamed, const QString& shown, int weightMultiplier);

// "TEST NETTO MEMORIZZATO": per line, the cup the controller weighed last, the tare it keeps for
// that cup and the net weight it stored. The tares start from the mean the controller holds for
// each line, read when the window opens.
class TTestMem : public ServiceWindow {
    Q_OBJECT
public:
    static constexpr int kLines = 4;

    TTestMem(ServiceRun& run, QWidget* parent);

    // "&Memorizzato".
    QCoro::Task<> openFromMenu();
    // The polling loop's step while serviceMode is 2: the latest values of every line.
    QCoro::Task<> feed();

private:
    QCoro::Task<> closed(int result) override;
    QCoro::Task<> stopTest();
    void retranslate() override;

    FixedTexts texts_{"TTestMem"};

    std::array<QLineEdit*, kLines> Ntazza{};
    std::array<QLineEdit*, kLines> Tara{};
    std::array<QLineEdit*, kLines> Netto{};
};
