#pragma once

#include "DataRecords.h"
#include "GradeSheet.h"

#include <QObject>
#include <functional>
#include <optional>

class QTimer;
class ReportPrinter;
class TDataModule1;
struct ReportDocument;

// What the print routines tell the operator: the information boxes of a missing note or
// program, and the errors of a print that could not go out.
struct PrintNotices {
    std::function<void(const QString&)> information;
    std::function<void(const QString&)> error;
};

// The delivery-note report form, shared by Orv and Orvb: the three reports (a stored note in
// grams, the same note scaled to its lot total, the running totals) and the print request that
// Timer1 carries out 100 ms later, after the caller has returned. A request that comes before
// the timer fired replaces the one waiting, so only the later note is printed. Reports are
// drawn from records; nothing here talks to a device.
class TPrint_boll : public QObject {
    Q_OBJECT
public:
    static constexpr int kTimerMs = 100;

    TPrint_boll(TDataModule1& data, ReportPrinter& printer, PrintNotices notices,
                QObject* parent = nullptr);

    // Who prints, for the footer of every note: "Orv 0.1" unless set.
    void setPrintedBy(const QString& printedBy) { printedBy_ = printedBy; }
    // Where the reports go from now on (tests put a recording printer there).
    void setPrinter(ReportPrinter& printer) { printer_ = &printer; }
    ReportPrinter& printer() const { return *printer_; }
    // The setting `dirpdf`, read at every print.
    void setPdfFolder(std::function<QString()> dirpdf) { dirpdf_ = std::move(dirpdf); }

    // Prints note n on the next tick of Timer1, copies times, or shows it when preview is set.
    void requestNotePrint(int n, int copies, bool preview);
    // The same for a lot's note that was not stored: printed from the note itself.
    void requestLotNotePrint(const StoredNote& note, int copies, bool preview);
    void Timer1Timer();

    // "Bolle" > "Stampa" once the note list gave note k: the lot-total report when the note has
    // a lot total and "Partita" is ticked. A missing note or program prints nothing, silently.
    void printNoteFromList(int k, bool partita, bool preview);
    // The running totals (`totali_temp`) with program number p; "errore programma in stampa"
    // when the archive has no such program.
    void printRunTotals(int p, bool preview);

    QTimer* timer() const { return Timer1; }

    int requestedNote = 0;
    int requestedCopies = 1;
    bool requestedPreview = false;
    std::optional<StoredNote> requestedLotNote;

private:
    void printNote(const NoteView& note, const ProgramRecord& program, NoteReport report,
                   bool preview);
    void print(const ReportDocument& document, bool preview);
    SheetContext context() const;

    TDataModule1& data_;
    ReportPrinter* printer_;
    PrintNotices notices_;
    QString printedBy_;
    std::function<QString()> dirpdf_;
    QTimer* Timer1;
};
