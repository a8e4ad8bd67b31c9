#pragma once

#include "FixedTexts.h"

#include <QDialog>
#include <QTimer>

#include <atomic>

class QProgressBar;

// "Trasferimento in corso": shown while a long reading comes from the controller, with a bar of
// the cups received so far. The reading ends it; the operator may give the reading up with
// "Annulla" or Escape, which hides it at once and tells its owner (cancelled()).
class TTrasfView : public QDialog {
    Q_OBJECT
public:
    explicit TTrasfView(QWidget* parent);

    // Shows the window until finish(); arrived is read from another thread as the cups come.
    void begin(int cups, const std::atomic<int>* arrived);
    void finish();

signals:
    void cancelled();

protected:
    void reject() override;
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void retranslate();

    void showProgress();

    FixedTexts texts_{"TTrasfView"};
    QProgressBar* ProgressBar1 = nullptr;
    QTimer timer_;
    const std::atomic<int>* arrived_ = nullptr;
};
