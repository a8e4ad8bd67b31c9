#include "GradeTotals.h"
#include "ProgramCommands.h"
#include "RunFixture.h"
#include "databaseacc.h"

#include <QFileInfo>
#include <QTextStream>

namespace {

// The sample program a first run imports, read from the source tree as the run script reads it.
QString sampleProgram() {
    return QFileInfo(QStringLiteral(__FILE__)).absolutePath() +
           QStringLiteral("/../../programs/samples/apples.orvprog");
}

// The settings a first run writes: four lines, one on each quality.
const QString kFirstRunSettings = QStringLiteral("\"numlinee\"=\"4\"\n"
                                                 "\"qualitaL1\"=\"1\"\n"
                                                 "\"qualitaL2\"=\"2\"\n"
                                                 "\"qualitaL3\"=\"3\"\n"
                                                 "\"qualitaL4\"=\"4\"\n");

class SampleProgramRun : public RunFixture {
protected:
    // Imports the sample and chooses it, as the first-run script does before Orv starts.
    void importSample() {
        TDataModule1 data;
        ASSERT_TRUE(data.openUserDatabase()) << qPrintable(data.lastError());
        QString said;
        QString refused;
        QTextStream out(&said);
        QTextStream err(&refused);
        const std::optional<QVector<ProgramRecord>> programs =
            programsToImport(sampleProgram(), 0, err);
        ASSERT_TRUE(programs) << qPrintable(refused);
        ASSERT_TRUE(importProgramsCommand(data, sampleProgram(), *programs, out, err))
            << qPrintable(refused);
        ASSERT_TRUE(chooseProgramCommand(data, QStringLiteral("01"), out, err))
            << qPrintable(refused);
    }
    // A reading of the totals, as F1 asks for one.
    GradeTotals readTotals() {
        QTest::keyClick(window.get(), Qt::Key_F1);
        EXPECT_TRUE(settle());
        return state().gradeTotals;
    }
};

TEST_F(SampleProgramRun, ImportsWholeAndEveryQualityGradesUnderIt) {
    importSample();
    start(kFirstRunSettings);
    ASSERT_TRUE(queryUntil([this] { return controller.programNumber() == 1; }, 20000))
        << "the chosen sample reaches the controller";

    // The simulated fruit (about 180 g) falls within the sample's calibres on every quality, and
    // the totals grow from one reading to the next.
    GradeTotals first{};
    GradeTotals later{};
    for (int reading = 0; reading < 20; ++reading) {
        queryNow();
        later = readTotals();
        bool everyQuality = true;
        for (int q = 1; q <= 4; ++q)
            everyQuality = everyQuality && later[grade::qualityTotal(q)] > 0;
        if (!everyQuality)
            continue;
        if (first[grade::kGrandTotal] == 0)
            first = later;
        else if (later[grade::kGrandTotal] > first[grade::kGrandTotal])
            break;
    }
    for (int q = 1; q <= 4; ++q)
        EXPECT_GT(later[grade::qualityTotal(q)], 0) << "quality " << q;
    EXPECT_GT(later[grade::kGrandTotal], first[grade::kGrandTotal]) << "the totals move";
    EXPECT_EQ(boxes.errors.size(), 0u);
}

} // namespace
