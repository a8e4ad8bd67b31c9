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
    void log(const std::string& text) override { logged << QString::fromStdString(text); }
    void information(const QString& text) override {
        informations << text;
        if (whileInformationIsUp)
            whileInformationIsUp();
    }
    void error(const QString& text) override {
        errors << text;
        if (whileErrorIsUp)
            whileErrorIsUp();
    }
    bool question(const QString& text) override {
        questions << text;
        if (whileQuestionIsUp)
            whileQuestionIsUp();
        return answer;
    }

    int beeps = 0;
    QStringList errors;
    QStringList informations;
    QStringList questions;
    QStringList logged;
    // The operator's answer to every question: Yes when true.
    bool answer = false;
    // Run while an information box, a question or an error box would be up (a box's modal loop
    // keeps delivering timer ticks and the results of exchanges).
    std::function<void()> whileInformationIsUp;
    std::function<void()> whileQuestionIsUp;
    std::function<void()> whileErrorIsUp;
};
