#pragma once

#include "Messenger.h"

#include <QString>

class QWidget;

// The boxes the main window opens for the operator: its own information, error and question
// boxes, plus the link's beep and error box. The program shows real message boxes; tests put a
// recording implementation in their place so that nothing ever waits on a modal box.
class OperatorBoxes : public Messenger {
public:
    virtual void information(const QString& text) = 0;
    virtual void error(const QString& text) = 0;
    // Yes/No question; true for Yes.
    virtual bool question(const QString& text) = 0;
};

class MessageBoxes : public OperatorBoxes {
public:
    explicit MessageBoxes(QWidget* parent = nullptr)
        : parent_(parent) {}
    void setParent(QWidget* parent) { parent_ = parent; }

    void beep() override;
    void showError(const std::string& text) override;
    void log(const std::string& text) override;
    void information(const QString& text) override;
    void error(const QString& text) override;
    bool question(const QString& text) override;

private:
    QWidget* parent_;
};
