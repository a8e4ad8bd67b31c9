#pragma once

#include <QDialog>

class QLabel;

// "Informazioni Programma": the program's version and product name from the build, the notice
// (the customer's, from the setting copyrigth, when a customer logo is installed) and a picture.
class TAboutBox : public QDialog {
    Q_OBJECT
public:
    explicit TAboutBox(QWidget* parent = nullptr);

    // Fills the window from the build and the pictures of the working folder and shows it.
    void showAbout(const QString& customerNotice);

protected:
    void changeEvent(QEvent* event) override;

private:
    void retranslate();

    QLabel* picture_ = nullptr;
    QLabel* product_ = nullptr;
    QLabel* version_ = nullptr;
    QLabel* notice_ = nullptr;
    QLabel* comments_ = nullptr;
    QString customerNotice_;
};

// The first of the names that exists in the folder, matched without regard to case as the old
// PC's file system did; empty when none does.
QString firstExistingFile(const QString& folder, const QStringList& names);
