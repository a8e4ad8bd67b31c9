#pragma once

#include "FixedTexts.h"

#include <QDialog>

class QLineEdit;

// "Password Accesso Servizio": the service password typed masked. "Entra" confirms a typed text
// and cancels an empty one. The text is read once by the caller and never shown or logged.
class Tpasswd : public QDialog {
    Q_OBJECT
public:
    explicit Tpasswd(QWidget* parent = nullptr);

    QString typed() const;
    void clear();

protected:
    void changeEvent(QEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    FixedTexts texts_{"Tpasswd"};
    QLineEdit* passwd_ = nullptr;
};
