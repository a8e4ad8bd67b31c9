#include "StatusPanels.h"

#include "ShownText.h"
#include "TranslatedTexts.h"

#include <QEvent>
#include <QLabel>
#include <QStatusBar>

namespace {

// Wide enough for the longest state texts of every language (German and Greek).
constexpr std::array<int, 5> kWidths{205, 90, 240, 165, 170};

} // namespace

StatusPanels::StatusPanels(QStatusBar* bar)
    : QObject(bar) {
    bar->setObjectName(QStringLiteral("StatusBar1"));
    bar->setSizeGripEnabled(false);
    // The panels leave mouse events to the bar, so one filter sees every click exactly once.
    bar->installEventFilter(this);
    for (int i = 0; i < int(labels_.size()); ++i) {
        auto* panel = new QLabel(bar);
        panel->setObjectName(QStringLiteral("Panel%1").arg(i + 1));
        // The panels show the chosen program's code and description as stored: a description that
        // looked like markup would be laid out as rich text and could make the label load a file.
        panel->setTextFormat(Qt::PlainText);
        panel->setFixedWidth(kWidths[i]);
        panel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        panel->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        bar->addWidget(panel);
        labels_[i] = panel;
    }
    setRightAligned(kProgress, true);
}

void StatusPanels::setText(int panel, const QString& text) {
    // Only a panel that holds a translated text has one to forget: the tick sets the reject
    // station's panel ten times a second, and would look the property up by name each time.
    if (translated_[panel - 1]) {
        forgetTranslatedText(label(panel));
        translated_[panel - 1] = false;
    }
    showText(*label(panel), text);
}

void StatusPanels::setTranslatedText(int panel, const char* context, const char* source) {
    ::setTranslatedText(label(panel), context, source);
    translated_[panel - 1] = true;
}

QString StatusPanels::text(int panel) const {
    return label(panel)->text();
}

void StatusPanels::setRightAligned(int panel, bool right) {
    label(panel)->setAlignment((right ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter);
}

bool StatusPanels::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::MouseButtonRelease)
        emit clicked();
    return QObject::eventFilter(watched, event);
}
