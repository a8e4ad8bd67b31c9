#pragma once

#include <QDate>
#include <QDialog>

class QDateEdit;
class QLabel;
class QPushButton;

// "Esporta Bolle con filtro per DATA": the first and the last day of the notes to export.
// "ESPORTA" closes it with OK; it stays greyed while the first day comes after the last. The
// window is created once and keeps the days chosen last; both start on the day it is created.
class Texpfiltdata : public QDialog {
    Q_OBJECT
public:
    explicit Texpfiltdata(QWidget* parent = nullptr);

    QDate firstDay() const;
    QDate lastDay() const;

protected:
    void changeEvent(QEvent* event) override;

private:
    void retranslate();
    void checkOrder();

    QDateEdit* DateTimePicker1 = nullptr;
    QDateEdit* DateTimePicker2 = nullptr;
    QPushButton* export_ = nullptr;
    QLabel* firstCaption_ = nullptr;
    QLabel* lastCaption_ = nullptr;
};
