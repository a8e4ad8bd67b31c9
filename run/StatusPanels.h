#pragma once

#include <QObject>
#include <QString>
#include <array>

class QLabel;
class QStatusBar;

// The five panels of the main window's status bar, counted from 1 as the operator reads them:
// program description, cup rate, download progress and encoder direction, machine state,
// reject-station state. A click anywhere on the bar is reported as clicked().
class StatusPanels : public QObject {
    Q_OBJECT
public:
    static constexpr int kProgram = 1;
    static constexpr int kCupRate = 2;
    static constexpr int kProgress = 3;
    static constexpr int kMachineState = 4;
    static constexpr int kRejectState = 5;

    explicit StatusPanels(QStatusBar* bar);

    void setText(int panel, const QString& text);
    // A fixed text in the language in force, set again when the language changes.
    void setTranslatedText(int panel, const char* context, const char* source);
    QString text(int panel) const;
    void setRightAligned(int panel, bool right);

signals:
    void clicked();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QLabel* label(int panel) const { return labels_[panel - 1]; }

    std::array<QLabel*, 5> labels_{};
    // Which panels show a translated text, set again when the language changes.
    std::array<bool, 5> translated_{};
};
