/*
 * Shows a modal progress window for a long reading. begin() stores the counter and starts a 100 ms
 * timer that copies it into the bar. finish() stops the timer, shows the final count, drops the
 * counter and hides the window. While the timer is active a reading is running, and only then do
 * "Annulla" or Escape end the window and emit cancelled(). A close attempt is ignored while the
 * reading runs.
 */
#include "kl2trv.h"

#include "ServiceFields.h"

#include <QCloseEvent>
#include <QEvent>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>

namespace {

constexpr int kProgressMs = 100;

} // namespace

TTrasfView::TTrasfView(QWidget* parent)
    : QDialog(parent) {
    setObjectName(QStringLiteral("TrasfView"));
    texts_.add(this, QT_TR_NOOP("Trasferimento in corso"));
    ProgressBar1 = new QProgressBar(this);
    ProgressBar1->setObjectName(QStringLiteral("ProgressBar1"));
    ProgressBar1->setMinimumWidth(320);
    auto* cancel =
        texts_.add(namedButton(this, {}, QStringLiteral("Annulla")), QT_TR_NOOP("Annulla"));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(texts_.add(new QLabel(this), QT_TR_NOOP("Trasferimento in corso")));
    layout->addWidget(ProgressBar1);
    layout->addWidget(cancel, 0, Qt::AlignRight);
    connect(cancel, &QPushButton::clicked, this, &TTrasfView::reject);
    timer_.setInterval(kProgressMs);
    connect(&timer_, &QTimer::timeout, this, &TTrasfView::showProgress);
    retranslate();
}

void TTrasfView::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    QDialog::changeEvent(event);
}

void TTrasfView::retranslate() {
    texts_.retranslate();
    ProgressBar1->setFormat(tr("%v di %m tazze"));
}

void TTrasfView::begin(int cups, const std::atomic<int>* arrived) {
    arrived_ = arrived;
    // A maximum of at least 1 avoids QProgressBar's busy indicator when there are zero cups.
    ProgressBar1->setRange(0, std::max(cups, 1));
    ProgressBar1->setValue(0);
    timer_.start();
    setModal(true);
    open();
}

void TTrasfView::finish() {
    timer_.stop();
    showProgress();
    arrived_ = nullptr;
    hide();
}

void TTrasfView::reject() {
    // With no reading running there is nothing to give up.
    if (!timer_.isActive())
        return;
    finish();
    emit cancelled();
}

void TTrasfView::closeEvent(QCloseEvent* event) {
    // Refusing the close keeps the owner's reading and this window in step; only reject() may end
    // a running reading.
    if (timer_.isActive())
        event->ignore();
    else
        QDialog::closeEvent(event);
}

void TTrasfView::showProgress() {
    // The count is clamped to the bar's range before it is shown.
    if (arrived_ != nullptr)
        ProgressBar1->setValue(std::clamp(arrived_->load(), 0, ProgressBar1->maximum()));
}
