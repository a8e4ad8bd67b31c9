#pragma once

#include "NoteBuffer.h"
#include "ProgramStore.h"

#include <QDialog>
#include <array>

class QCheckBox;
class QComboBox;
class QDateEdit;
class QGroupBox;
class QLayout;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QTabWidget;
class QTimeEdit;
class TDataModule1;
struct MachineSettings;

// The delivery-note editor: program, note number, date and time, producer, note, barcode, lot
// total and, on one page per quality, the 15 calibres with their total and percentage, then the
// quality totals, the reject class Q5 and the grand total. The totals come from the editor's own
// note buffer and are shown by refresh() alone: in grams or kilograms (the setting totaligrammi),
// or, with "Partita" ticked and a lot total above 0, scaled to the declared lot in kilograms with
// the totals locked. "Salva" closes it with OK; Enter in a field never does.
class TNewBolla : public QDialog {
    Q_OBJECT
public:
    TNewBolla(TDataModule1& data, const MachineSettings& settings, QWidget* parent = nullptr);
    ~TNewBolla() override;

    NoteBuffer& noteBuffer() { return buffer_; }

    // The programs of the combo box, one line per program.
    void setPrograms(const QVector<ProgramEntry>& programs);
    // A new note dated day and time, on the first program of the list: every total 0, no
    // number, producer, note, barcode or lot total, "Partita" not ticked.
    void clearNote(const QDate& day, const QTime& time);
    // The note buffer into the fields, then refresh(); the program is shown apart.
    void showNote();
    // The note's program: its code, and the names and weight ranges of its calibres (empty
    // when the archive does not hold it); the combo box shows it when it is listed.
    void showProgram(const QString& code);
    void setProducer(const QString& code, const QString& name);
    void setPartita(bool checked);
    // Every total, quality total, percentage and unit, from the note buffer.
    void refresh();
    // The operator's totals into the note buffer: in grams every field as it stands, in
    // kilograms the fields changed since the last refresh, as grams.
    void captureTotals();
    // The fields into the note buffer, as the note is to be stored.
    const NoteBuffer& readNote();

    int exec() override;

signals:
    // "Cambia": the operator asks for another producer.
    void producerChangeRequested();

protected:
    void changeEvent(QEvent* event) override;

private:
    void retranslate();
    QGroupBox* group(QLayout* content, QWidget* parent);
    QWidget* buildHeading();
    QWidget* buildPage(int quality);
    QWidget* buildSummary();
    QLineEdit* totalField(int index, QWidget* parent);
    QLabel* unitLabel(QWidget* parent);
    void partitaToggled(bool checked);
    void setTotalsLocked(bool locked);
    bool grams() const;

    TDataModule1& data_;
    const MachineSettings& settings_;
    NoteBuffer buffer_;
    QVector<ProgramEntry> programs_;

    QComboBox* Programma = nullptr;
    QLabel* NProgramma = nullptr;
    QLineEdit* Numero = nullptr;
    QDateEdit* DataBolla = nullptr;
    QTimeEdit* TimeBolla = nullptr;
    QLineEdit* CodProd = nullptr;
    QLineEdit* NomeProd = nullptr;
    QPlainTextEdit* Note = nullptr;
    QPlainTextEdit* cod_bar = nullptr;
    QLineEdit* TotalePart = nullptr;
    QCheckBox* Corr = nullptr;
    QPushButton* save_ = nullptr;
    QPushButton* change_ = nullptr;
    QTabWidget* pages_ = nullptr;
    QLabel* numberLabel_ = nullptr;
    QLabel* dateLabel_ = nullptr;
    QLabel* codeLabel_ = nullptr;
    QLabel* lotUnit_ = nullptr;
    QLabel* grandCaption_ = nullptr;
    QVector<QGroupBox*> groups_;
    std::array<std::array<QLabel*, 4>, kQualities> pageHeads_{};
    std::array<QLabel*, kQualities + 1> summaryCaptions_{};

    std::array<QLineEdit*, kEditableTotals> totals_{};
    std::array<QLabel*, kEditableTotals> shares_{};
    // Changed by the operator since the last refresh.
    std::array<bool, kEditableTotals> edited_{};
    std::array<std::array<QLabel*, kCalibres>, kQualities> names_{};
    std::array<std::array<QLabel*, kCalibres>, kQualities> ranges_{};
    std::array<QLabel*, kQualities> qualityTotals_{};
    std::array<QLabel*, kQualities> qualityShares_{};
    QLabel* Totale = nullptr;
    QVector<QLabel*> units_;
};
