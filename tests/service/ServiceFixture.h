#pragma once

#include "RunFixture.h"

#include <QAction>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

// The main window on the simulated machine with the controller found and configured, and the
// service windows driven as the technician does: menu entries, buttons, keys.
class ServiceFixture : public RunFixture {
protected:
    static constexpr char kEsc = '\x1b';

    // Starts the run and queries until the controller, a KL3 or KL3-1, is identified and working;
    // Yes to every question from then on. The reject station stays out: nothing here needs it.
    void startConnected(const QString& settingsLines = {}) {
        start(QStringLiteral("\"porta_scarti\"=\"0\"\n") + settingsLines);
        const auto ready = [this] {
            return state().machineState.stateCode == "4" && state().boardCode >= 2;
        };
        // An answer that came too late on a busy machine may have cost the identification: the
        // controller is then found again, as after it is switched on.
        for (int attempt = 0; attempt < 3 && !queryUntil(ready); ++attempt)
            state().connected = false;
        ASSERT_TRUE(ready());
        boxes.answer = true;
        // What the start-up had to say is not the service windows' business.
        boxes.errors.clear();
    }

    // A menu entry of "&Assistenza", and the flows it starts.
    void choose(const char* entry) {
        QAction* action = window->findChild<QAction*>(QLatin1String(entry));
        ASSERT_NE(action, nullptr) << entry;
        ASSERT_TRUE(action->isEnabled()) << entry;
        action->trigger();
        ASSERT_TRUE(settle());
    }

    QWidget* serviceWindow(const char* name) {
        return window->findChild<QWidget*>(QLatin1String(name));
    }

    QLineEdit* edit(const QString& name) {
        auto* field = window->findChild<QLineEdit*>(name);
        EXPECT_NE(field, nullptr) << name.toStdString();
        return field;
    }
    QString text(const QString& name) { return edit(name)->text(); }

    // Replaces what an edit holds by typing.
    void type(const QString& name, const QString& typed) {
        QLineEdit* field = edit(name);
        field->selectAll();
        QTest::keyClick(field, Qt::Key_Delete);
        QTest::keyClicks(field, typed);
    }

    void click(const char* button, QWidget* in) {
        auto* b = in->findChild<QPushButton*>(QLatin1String(button));
        ASSERT_NE(b, nullptr) << button;
        QTest::mouseClick(b, Qt::LeftButton);
        ASSERT_TRUE(settle());
    }

    // Closes a window with Escape, as the technician may, and waits for its close.
    void escape(QWidget* serviceWindow) {
        QTest::keyClick(serviceWindow, Qt::Key_Escape);
        ASSERT_TRUE(settle());
    }

    // What went to the controller since the last call.
    std::string sent() {
        const std::string all = traffic.written(1);
        const std::string fresh = all.substr(std::min(seen_, all.size()));
        seen_ = all.size();
        return fresh;
    }

private:
    std::size_t seen_ = 0;
};
