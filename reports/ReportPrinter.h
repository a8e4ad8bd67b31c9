#pragma once

#include <QString>

class QWidget;
struct ReportDocument;

// The program's printer, as the print routines use it: a number of copies that stays set until
// changed, printing, the preview on screen and the system print dialog for one report. The
// program prints on the system's printer (SystemPrinter); tests record what would have been
// printed.
class ReportPrinter {
public:
    virtual ~ReportPrinter() = default;

    virtual int copies() const = 0;
    virtual void setCopies(int copies) = 0;
    // Prints copies() copies of the page; empty when the print went to the print system, else
    // why not.
    virtual QString print(const ReportDocument& document) = 0;
    // Shows the page on screen (modal); the operator may print it from there.
    virtual void preview(const ReportDocument& document) = 0;
    // The system print dialog: its printer, file, copies and the like serve the next print or
    // preview only; the reports after it go to the default printer with copies() again (a note
    // printed at the end of a lot never lands in a file chosen for another report). False when
    // the operator cancels.
    virtual bool choose(QWidget* parent) = 0;
};
