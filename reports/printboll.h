#pragma once

#include "DataRecords.h"
#include "GradeSheet.h"
#include "ProgramRecord.h"

#include <QCoroTask>
#include <QObject>
#include <functional>
#include <optional>
#include <vector>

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

// How one print request ended.
struct PrintOutcome {
    QString notPrinted; // empty when the page went to the print system (or was shown), else why not
    QString pdfProblem; // the PDF copy of the note that could not be written, else empty
    bool printed() const { return notPrinted.isEmpty(); }
};

// A stored note and the program it names, as a print needs them. Neither when the archive could
// not be read: then why not.
struct NoteToPrint {
    std::optional<NoteView> note;
    std::optional<ProgramRecord> program;
    QString archiveProblem;
};

// Note num and its program from the archive.
NoteToPrint readNoteToPrint(TDataModule1& data, int num);

// The delivery-note report form, shared by Orv and Orvb: the three reports (a stored note in
// grams, the same note scaled to its lot total, the running totals) and the print request that
// Timer1 carries out 100 ms later, after the caller has returned. A request that comes before
// the timer fired replaces the one waiting, so only the later note is printed; one request is
// carried out at a time. Reports are drawn from records; nothing here talks to a device.
class TPrint_boll : public QObject {
    Q_OBJECT
public:
    static constexpr int kTimerMs = 100;
    // Called once for every request: when it was carried out, replaced by a later one, or
    // dropped because the form is going.
    using Done = std::function<void(const PrintOutcome&)>;
    // Reads a stored note and its program for the timer's print.
    using NoteReader = std::function<QCoro::Task<NoteToPrint>(int num)>;

    TPrint_boll(TDataModule1& data, ReportPrinter& printer, PrintNotices notices,
                QObject* parent = nullptr);
    ~TPrint_boll() override;

    // Who prints, for the footer of every note: "Orv 0.1" unless set.
    void setPrintedBy(const QString& printedBy) { printedBy_ = printedBy; }
    const QString& printedBy() const { return printedBy_; }
    // Where the reports go from now on (tests put a recording printer there).
    void setPrinter(ReportPrinter& printer) { printer_ = &printer; }
    ReportPrinter& printer() const { return *printer_; }
    // The setting `dirpdf`, read at every print.
    void setPdfFolder(std::function<QString()> dirpdf) { dirpdf_ = std::move(dirpdf); }
    // Where the timer's print reads its note; the data module, on this thread, unless set.
    void setNoteReader(NoteReader reader) { reader_ = std::move(reader); }

    // Prints note n on the next tick of Timer1, copies times, or shows it when preview is set;
    // done learns how it ended. A request for the same note, copies and preview as the one
    // waiting joins it.
    void requestNotePrint(int n, int copies, bool preview, Done done = {});
    // The same for a lot's note that was not stored: printed from the note itself.
    void requestLotNotePrint(const StoredNote& note, int copies, bool preview, Done done = {});
    void Timer1Timer();

    // "Bolle" > "Stampa" once the note list gave note k: the lot-total report when the note has
    // a lot total and "Partita" is ticked. A missing note or program prints nothing, silently.
    void printNoteFromList(int k, bool partita, bool preview);
    // The running totals (`totali_temp`) with program number p; "errore programma in stampa"
    // when the archive has no such program.
    void printRunTotals(int p, bool preview);

    QTimer* timer() const { return Timer1; }

    // The report a note asked for by its number is printed as: scaled to its lot total when it
    // has one, in grams otherwise.
    static NoteReport requestedReport(const StoredNote& note);
    // A note's page, named as the print queue and its PDF copy call it.
    static ReportDocument noteDocument(const NoteView& note, const ProgramRecord& program,
                                       NoteReport report, const SheetContext& context);

    int requestedNote = 0;
    int requestedCopies = 1;
    bool requestedPreview = false;
    std::optional<StoredNote> requestedLotNote;

private:
    // What the operator is told once a print is over, in order.
    struct Notice {
        bool error;
        QString text;
    };
    using Notices = std::vector<Notice>;

    void request(int n, int copies, bool preview, std::optional<StoredNote> lotNote, Done done);
    QCoro::Task<> carryOut();
    QCoro::Task<NoteToPrint> read(std::optional<StoredNote> lotNote, int num);
    PrintOutcome printFound(const NoteToPrint& found, int copies, bool preview, Notices& notices);
    PrintOutcome printNote(const NoteView& note, const ProgramRecord& program, NoteReport report,
                           bool preview, Notices& notices);
    void tell(const Notices& notices) const;
    SheetContext context() const;
    static void end(std::vector<Done>& callers, const PrintOutcome& outcome);

    TDataModule1& data_;
    ReportPrinter* printer_;
    PrintNotices notices_;
    QString printedBy_;
    std::function<QString()> dirpdf_;
    NoteReader reader_;
    QTimer* Timer1;
    // The request waiting for the timer, and who waits for it.
    bool pending_ = false;
    std::vector<Done> waiting_;
    // The request being carried out, and who waits for it; the timer fired again meanwhile.
    bool carrying_ = false;
    std::vector<Done> inFlight_;
    bool due_ = false;
};

// Requests the lot's note (a stored one by its number, else from the note itself) through the
// timer and ends once the request ended.
QCoro::Task<PrintOutcome> printThroughTimer(TPrint_boll& printing, StoredNote note, bool stored,
                                            int copies, bool preview);
