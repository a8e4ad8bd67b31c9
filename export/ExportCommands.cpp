/*
 * Menu commands that export delivery notes: one asks for a day range in a filter dialog, the other
 * exports the current target's own day; both widen the days to whole days and show any error.
 */
#include "ExportCommands.h"

#include "NoteExport.h"
#include "expfildata.h"

ExportCommands::ExportCommands(TDataModule1& data, ShowError showError, QWidget* mainWindow)
    : QObject(mainWindow)
    , data_(data)
    , showError_(std::move(showError))
    , dateFilter_(new Texpfiltdata(mainWindow)) {}

void ExportCommands::exportfrom1Click() {
    // A cancelled dialog exports nothing.
    if (dateFilter_->exec() == QDialog::Accepted)
        exportDays(dateFilter_->firstDay(), dateFilter_->lastDay(), currentExportTarget());
}

void ExportCommands::esportagiornaliero1Click() {
    // The day of the file name is the day exported, also a moment before midnight.
    const ExportTarget target = currentExportTarget();
    exportDays(target.day, target.day, target);
}

void ExportCommands::exportDays(const QDate& first, const QDate& last, const ExportTarget& target) {
    const DayRange days = wholeDays(first, last);
    const ExportResult result = exportNotes(data_, days.from, days.to, target);
    // Only a non-empty error text reaches the operator.
    if (!result.error.isEmpty())
        showError_(result.error);
}
