#pragma once

#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;

// "Dato Produttore": the code (Edit1) and the name (Edit2) of one producer; "Salva" closes it with
// OK, any other close is a cancel.
class TProduttori : public QDialog {
    Q_OBJECT
public:
    explicit TProduttori(QWidget* parent = nullptr);

    void setProducer(const QString& code, const QString& name);
    QString code() const;
    QString name() const;

    int exec() override;

protected:
    void changeEvent(QEvent* event) override;

private:
    void retranslate();

    QLabel* codeCaption_ = nullptr;
    QLabel* nameCaption_ = nullptr;
    QPushButton* save_ = nullptr;
    QLineEdit* Edit1 = nullptr;
    QLineEdit* Edit2 = nullptr;
};
