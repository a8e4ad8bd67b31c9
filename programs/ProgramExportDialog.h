#pragma once

#include "ProgramStore.h"

#include <QDialog>
#include <QStringList>
#include <QVector>

class QDialogButtonBox;
class QLabel;
class QListWidget;

// The programs to write into a program file: one line with a check box per program, all ticked
// at first. OK stays disabled while none is ticked.
class ProgramExportDialog : public QDialog {
    Q_OBJECT
public:
    explicit ProgramExportDialog(QWidget* parent = nullptr);

    void setPrograms(const QVector<ProgramEntry>& entries);
    // The codes ticked, in the list's order.
    QStringList chosenCodes() const;

protected:
    void changeEvent(QEvent* event) override;

private:
    void retranslate();
    void updateOk();

    QLabel* prompt_ = nullptr;
    QListWidget* list_ = nullptr;
    QDialogButtonBox* buttons_ = nullptr;
};
