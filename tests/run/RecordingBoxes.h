#pragma once

#include "OperatorBoxes.h"
#include "QtPrinting.h"

#include <QStringList>
#include <functional>

// Records every box the run would have shown, so that no test ever waits on a modal box.
class RecordingBoxes : public OperatorBoxes {
public:
    void beep() override { ++beeps; }
    void showError(const std::string& text) override { errors << QString::fromStdString(text); }
    void information(const QString& text) override {
        informations << text;
        if (whileInformationIsUp)
            whileInformationIsUp();
    }
    void error(const QString& text) override { errors << text; }
    bool question(const QString& text) override {
        questions << text;
        return answer;
    }

    int beeps = 0;
    QStringList errors;
    QStringList informations;
    QStringList questions;
    // The operator's answer to every question: Yes when true.
    bool answer = false;
    // Runs while an information box would be up (its modal loop keeps delivering timer ticks).
    std::function<void()> whileInformationIsUp;
};
