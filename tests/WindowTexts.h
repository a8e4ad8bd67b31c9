#pragma once

#include "LanguageModule.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QGroupBox>
#include <QLabel>
#include <QStringList>
#include <QTabBar>
#include <QWidget>
#include <string>
#include <vector>

// Lets open windows take a language change: the change and the new layouts arrive as events.
inline void takeLanguageChange() {
    for (int pass = 0; pass < 3; ++pass)
        QCoreApplication::processEvents();
}

// The texts of the window's controls that the window cuts off as it is laid out: a label, button
// or group box narrower than its text, a tab bar too narrow to show every tab.
inline std::vector<std::string> cutTexts(const QWidget& window) {
    QStringList cut;
    for (const QLabel* label : window.findChildren<QLabel*>())
        if (label->isVisibleTo(&window) && label->width() < label->minimumSizeHint().width())
            cut << label->text();
    for (const QAbstractButton* button : window.findChildren<QAbstractButton*>())
        if (button->isVisibleTo(&window) && !button->text().isEmpty() &&
            button->width() < button->sizeHint().width())
            cut << button->text();
    for (const QGroupBox* box : window.findChildren<QGroupBox*>())
        if (box->isVisibleTo(&window) && box->width() < box->minimumSizeHint().width())
            cut << box->title();
    for (const QTabBar* bar : window.findChildren<QTabBar*>())
        if (bar->isVisibleTo(&window) && bar->width() < bar->sizeHint().width())
            cut << bar->tabText(0);
    std::vector<std::string> texts;
    for (const QString& text : cut)
        texts.push_back(text.toStdString());
    return texts;
}

// Puts the language module of `texts` in force while the windows are open and checks their
// texts, then takes it away and checks that they are back in Italian.
template <class Texts, class Expect>
void switchLanguageAndBack(const Texts& texts, const Texts& italian, Expect expect) {
    {
        InstalledLanguageModule module(QLatin1String(texts.module));
        takeLanguageChange();
        expect(texts);
    }
    takeLanguageChange();
    expect(italian);
}
