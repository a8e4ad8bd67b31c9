#pragma once

#include "CupsState.h"
#include "ReportArchive.h"

#include <QDir>
#include <QPrinterInfo>
#include <QStringList>
#include <QTest>
#include <gtest/gtest.h>

// The test run's CUPS queue "PDF" as the default printer, its output folder as it was before the
// test, and an archive holding note 15 of program 05. Skipped where CUPS cannot run.
class CupsQueue : public ::testing::Test {
protected:
    void SetUp() override {
        const QMap<QString, QString> state = cupsState();
        if (state.contains(QStringLiteral("unavailable")))
            GTEST_SKIP() << "CUPS cannot run here: "
                         << state.value(QStringLiteral("unavailable")).toStdString();
        ASSERT_TRUE(state.contains(QStringLiteral("out"))) << "the CUPS script left no state";
        ASSERT_EQ(QPrinterInfo::defaultPrinterName(), "PDF");
        out = QDir(state.value(QStringLiteral("out")));
        before = out.entryList({QStringLiteral("*.pdf")}, QDir::Files);
        archive.storeProgram(QStringLiteral("05"), QStringLiteral("Mele golden"));
        archive.store(ReportArchive::note(15));
    }

    // The PDF the queue made of note 15 since the test began; empty when none came in a minute.
    QString notePdf() {
        QString produced;
        // The caller tells an empty name from a found one.
        static_cast<void>(QTest::qWaitFor(
            [&] {
                for (const QString& name : out.entryList({QStringLiteral("*.pdf")}, QDir::Files))
                    if (!before.contains(name) && name.contains(QStringLiteral("Bolla_15")))
                        produced = out.filePath(name);
                return !produced.isEmpty();
            },
            60000));
        return produced;
    }

    QDir out;
    QStringList before;
    ReportArchive archive;
};
