#pragma once

#include "ReportDocument.h"
#include "ReportPrinter.h"

#include <QString>
#include <QStringList>
#include <gtest/gtest.h>
#include <vector>

// The text pdftotext reads from a PDF file, its layout kept (a line of the page stays a line).
QString pdfText(const QString& path);
// The text of a report's page, through a PDF file written by the report routine.
QString pageText(const ReportDocument& document);

// The page holds the words in this order on one line, any blanks between them.
::testing::AssertionResult onOneLine(const QString& page, const QStringList& words);

// Records what would have gone to the printer, with the copies set at that moment.
class RecordingPrinter : public ReportPrinter {
public:
    struct Job {
        ReportDocument document;
        int copies = 0;
        QString text() const { return pageText(document); }
    };

    int copies() const override { return copies_; }
    void setCopies(int copies) override { copies_ = copies; }
    QString print(const ReportDocument& document) override {
        printed.push_back({document, copies_});
        return failure;
    }
    void preview(const ReportDocument& document) override {
        previewed.push_back({document, copies_});
    }
    bool choose(QWidget*) override {
        ++choices;
        return chooseAnswer;
    }

    std::vector<Job> printed;
    std::vector<Job> previewed;
    int choices = 0;
    bool chooseAnswer = true;
    QString failure; // what print() answers
    int copies_ = 1;
};
