#pragma once

#include <QObject>
#include <QString>
#include <optional>

class QAction;
class QMenu;
class QMenuBar;

// The main window's menu bar. Every entry carries an object name so that the windows that serve
// it can find it and connect to it; entries nobody serves yet stay disabled.
class MainMenu : public QObject {
    Q_OBJECT
public:
    explicit MainMenu(QMenuBar* bar);

    QAction* quit() const { return quit_; }
    QAction* errorMap() const { return errorMap_; }
    QAction* dischargeTimes() const { return dischargeTimes_; }
    QAction* tareTable() const { return tareTable_; }

    // The menus that need the controller on line.
    void setMachineMenusEnabled(bool enabled);
    // Ticks the entry of a language code ("it", "uk", ...) and unticks the others; an unknown
    // code changes no tick.
    void tickLanguage(const QString& code);
    // The code of the ticked language entry; none while no entry is ticked.
    std::optional<QString> tickedLanguage() const;

private:
    QAction* languageEntry(int index) const;
    QMenu* addMenu(const char* title, const char* name);

    QMenuBar* bar_;
    QMenu* work_ = nullptr;
    QMenu* assistance_ = nullptr;
    QAction* quit_ = nullptr;
    QAction* errorMap_ = nullptr;
    QAction* dischargeTimes_ = nullptr;
    QAction* tareTable_ = nullptr;
    QMenu* languages_ = nullptr;
    // As last set; none before the first time.
    std::optional<bool> machineMenusEnabled_;
};
