#include "ChildProcess.h"
#include "TestDatabases.h"
#include "databaseacc.h"

#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <algorithm>
#include <map>
#include <memory>

namespace {

// Machines ending lots at once on one server: each store reads the highest number and takes
// the next, so without care two of them take the same one and one is refused.
TEST(SharedArchiveStore, MachinesEndingLotsAtOnceStoreEveryNoteUnderANumberOfItsOwn) {
    const TestDatabase db(DatabaseEngine::Postgres);
    if (!db.unavailable().isEmpty())
        GTEST_SKIP() << db.unavailable().toStdString();
    {
        TDataModule1 creator;
        ASSERT_TRUE(creator.open(db.alias())) << creator.lastError().toStdString();
    }
    constexpr int kStores = 300;
    const std::vector<std::string> names{"A", "B"};
    QTemporaryDir folder;
    const QString go = folder.filePath("go");
    std::vector<std::unique_ptr<ChildProcess>> machines;
    for (const std::string& name : names) {
        machines.push_back(std::make_unique<ChildProcess>(std::vector<std::string>{
            ORV_SHARED_WRITER, db.alias().host.toStdString(), db.alias().user.toStdString(),
            db.alias().database.toStdString(), name, std::to_string(kStores), go.toStdString()}));
        ASSERT_TRUE(machines.back()->started());
        ASSERT_EQ(machines.back()->readLines(10000), std::vector<std::string>{"ready"});
    }
    QElapsedTimer clock;
    clock.start();
    ASSERT_TRUE(QFile(go).open(QIODevice::WriteOnly));

    std::vector<std::vector<int>> numbers(machines.size());
    const auto collect = [&](std::size_t m, int timeoutMs) {
        for (const std::string& line : machines[m]->readLines(timeoutMs))
            numbers[m].push_back(std::stoi(line));
    };
    for (bool any = true; any;) {
        any = false;
        for (std::size_t m = 0; m < machines.size(); ++m) {
            collect(m, 10);
            any = machines[m]->running() || any;
        }
    }
    for (std::size_t m = 0; m < machines.size(); ++m) {
        collect(m, 0);
        EXPECT_TRUE(machines[m]->succeeded()) << names[m] << " stopped on an error";
        ASSERT_EQ(numbers[m].size(), std::size_t(kStores)) << names[m];
    }
    std::cout << "[          ] " << 2 * kStores << " stores by two machines in " << clock.elapsed()
              << " ms\n";

    // The machines did store at the same time: their numbers interleave.
    EXPECT_LT(numbers[0].front(), numbers[1].back());
    EXPECT_LT(numbers[1].front(), numbers[0].back());

    // Numbers 1..600, each the note its machine stored under it.
    std::map<int, QString> expected;
    for (std::size_t m = 0; m < machines.size(); ++m)
        for (int i = 0; i < kStores; ++i)
            expected[numbers[m][i]] = QStringLiteral("%1-%2").arg(names[m].c_str()).arg(i);
    ASSERT_EQ(expected.size(), std::size_t(2 * kStores)) << "a number was given twice";
    TDataModule1 data;
    ASSERT_TRUE(data.open(db.alias())) << data.lastError().toStdString();
    const QVector<NoteHeading> stored = data.listNoteHeadings();
    ASSERT_EQ(stored.size(), 2 * kStores);
    for (int i = 0; i < stored.size(); ++i) {
        EXPECT_EQ(stored[i].num, i + 1);
        EXPECT_EQ(stored[i].bolla, expected[stored[i].num]) << "note " << stored[i].num;
    }

    // Every other store carried the record; notes commit in number order, so the record names
    // the highest of those notes, with the counters its store gave.
    int lastLotNote = 0;
    bool lastLotCounters = false;
    for (std::size_t m = 0; m < machines.size(); ++m)
        for (int i = 1; i < kStores; i += 2)
            if (numbers[m][i] > lastLotNote) {
                lastLotNote = numbers[m][i];
                lastLotCounters = i % 4 == 1;
            }
    const std::optional<LotEnd> record = data.readLotEnd();
    ASSERT_TRUE(record) << data.lastError().toStdString();
    EXPECT_EQ(record->step, LotEndStep::Printing);
    EXPECT_EQ(record->note, lastLotNote);
    EXPECT_EQ(record->lotCounters, lastLotCounters);
}

} // namespace
