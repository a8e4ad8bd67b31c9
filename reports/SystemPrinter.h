#pragma once

#include "ReportPrinter.h"

#include <QObject>
#include <memory>

class QPrinter;

// The system's default printer through the platform's print system (CUPS here), A4 portrait, the
// page drawn from the paper's edge with its own margins. The printer is set up at the first
// print, so a program that never prints never waits on the print system. The print dialog works
// on a printer of its own, which the next print or preview takes and drops.
class SystemPrinter final : public QObject, public ReportPrinter {
    Q_OBJECT
public:
    // Previews and the print dialog open over parent.
    explicit SystemPrinter(QWidget* parent = nullptr);
    ~SystemPrinter() override;

    int copies() const override { return copies_; }
    void setCopies(int copies) override { copies_ = copies; }
    QString print(const ReportDocument& document) override;
    void preview(const ReportDocument& document) override;
    bool choose(QWidget* parent) override;

private:
    QPrinter& printer();

    QWidget* parent_;
    std::unique_ptr<QPrinter> printer_;
    std::unique_ptr<QPrinter> chosen_;
    int copies_ = 1;
};

// Draws the page on an active printer, copies times when the print system does not make the
// copies itself; empty when done, else why not.
QString printReport(QPrinter& printer, const ReportDocument& document, int copies);
