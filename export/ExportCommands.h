#pragma once

#include <QObject>
#include <functional>

class TDataModule1;
class Texpfiltdata;
class QDate;
class QWidget;
struct ExportTarget;

// The export commands of the menu "Bolle", on the archive of the run. A failure goes to the
// operator through showError; a file written says nothing.
class ExportCommands : public QObject {
    Q_OBJECT
public:
    using ShowError = std::function<void(const QString&)>;

    // The date filter is created here, once, as a window of the main window.
    ExportCommands(TDataModule1& data, ShowError showError, QWidget* mainWindow);

    // "esporta per Date": the notes of the days chosen in the date filter; cancel writes nothing.
    void exportfrom1Click();
    // "esporta giornaliero", and Yes to the export question at quit: today's notes.
    void esportagiornaliero1Click();

private:
    void exportDays(const QDate& first, const QDate& last, const ExportTarget& target);

    TDataModule1& data_;
    ShowError showError_;
    Texpfiltdata* dateFilter_;
};
