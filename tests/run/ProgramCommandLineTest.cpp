#include "DatabaseAlias.h"
#include "ProgramFile.h"
#include "ProgramSamples.h"
#include "ProgramStore.h"
#include "RunLock.h"
#include "databaseacc.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <utility>
#include <vector>

namespace {

// The built Orv run with the program commands on a configuration of its own, as a first-run
// script calls it.
class ProgramCommandLine : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(home.isValid());
        for (const char* name : {"XDG_CONFIG_HOME", "XDG_DATA_HOME"}) {
            saved.emplace_back(name, qgetenv(name));
            qputenv(name, home.path().toUtf8());
        }
    }

    void TearDown() override {
        for (const auto& [name, value] : saved)
            qputenv(name, value);
    }

    struct Run {
        int exitCode = -1;
        QString out;
        QString err;
    };

    Run orv(const QStringList& arguments) {
        QProcess process;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        // No display: the commands must not need one.
        environment.remove(QStringLiteral("QT_QPA_PLATFORM"));
        environment.remove(QStringLiteral("DISPLAY"));
        environment.remove(QStringLiteral("WAYLAND_DISPLAY"));
        process.setProcessEnvironment(environment);
        process.setWorkingDirectory(home.path());
        process.start(QStringLiteral(ORV_EXECUTABLE), arguments);
        EXPECT_TRUE(process.waitForFinished(60000));
        return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1,
                QString::fromUtf8(process.readAllStandardOutput()),
                QString::fromUtf8(process.readAllStandardError())};
    }

    QString writeFile(const QByteArray& bytes,
                      const QString& name = QStringLiteral("programmi.orvprog")) {
        const QString path = QDir(home.path()).filePath(name);
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        return path;
    }

    QStringList homeEntries() const {
        return QDir(home.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
    }

    QTemporaryDir home;
    std::vector<std::pair<const char*, QByteArray>> saved;
};

TEST_F(ProgramCommandLine, ImportAndChoiceOnAFreshConfiguration) {
    const ProgramRecord apples = sampleProgram(QStringLiteral("01"), QStringLiteral("Mele"));
    const ProgramRecord pears = sampleProgram(QStringLiteral("02"), QStringLiteral("Pere"));
    const QString path = writeFile(programFileText({apples, pears}, 0));

    const Run run = orv({QStringLiteral("--import-programs"), path,
                         QStringLiteral("--choose-program"), QStringLiteral("02")});
    EXPECT_EQ(run.exitCode, 0) << run.err.toStdString();
    EXPECT_TRUE(run.out.contains(QStringLiteral("Aggiunti:\n01  Mele\n02  Pere\n")))
        << run.out.toStdString();
    EXPECT_TRUE(run.err.isEmpty()) << run.err.toStdString();

    TDataModule1 data;
    ASSERT_TRUE(data.openUserDatabase()) << data.lastError().toStdString();
    EXPECT_EQ(*findProgram(data, QStringLiteral("01")), apples);
    EXPECT_EQ(*findProgram(data, QStringLiteral("02")), pears);
    EXPECT_EQ(data.loadCurrentState().state.program, 2);
}

TEST_F(ProgramCommandLine, RefusalsExitWithOneAndLeaveTheArchiveAsItWas) {
    const QString path = writeFile(
        programFileText({sampleProgram(QStringLiteral("01"), QStringLiteral("Mele"))}, 0));
    ASSERT_EQ(orv({QStringLiteral("--import-programs"), path}).exitCode, 0);

    QByteArray bad =
        programFileText({sampleProgram(QStringLiteral("03"), QStringLiteral("Kiwi"))}, 0);
    bad.replace("thresholds;1;50;60;", "thresholds;1;50;1000;");
    const Run badFile = orv({QStringLiteral("--import-programs"), writeFile(bad),
                             QStringLiteral("--choose-program"), QStringLiteral("01")});
    EXPECT_EQ(badFile.exitCode, 1);
    EXPECT_TRUE(badFile.err.contains(QStringLiteral("Riga 4 del file: \"thresholds;1;50;1000;")))
        << badFile.err.toStdString();

    const Run unknown = orv({QStringLiteral("--choose-program"), QStringLiteral("07")});
    EXPECT_EQ(unknown.exitCode, 1);
    EXPECT_TRUE(unknown.err.contains(QStringLiteral("07"))) << unknown.err.toStdString();

    // Misuse that would otherwise end in success with a file left unread.
    const QString kiwi = writeFile(
        programFileText({sampleProgram(QStringLiteral("03"), QStringLiteral("Kiwi"))}, 0));
    const QStringList misuse[] = {
        {QStringLiteral("--import-programs"), kiwi, QStringLiteral("--import-programs"), path},
        {QStringLiteral("--import-programs"), kiwi, QStringLiteral("--version")},
        {QStringLiteral("--paths"), QStringLiteral("--import-programs"), kiwi},
        {QStringLiteral("--choose-program"), QStringLiteral("01"),
         QStringLiteral("--choose-program"), QStringLiteral("03")},
        // A choice in neither the file nor the archive: the file's program 03 is not stored either.
        {QStringLiteral("--import-programs"), kiwi, QStringLiteral("--choose-program"),
         QStringLiteral("05")},
    };
    for (const QStringList& arguments : misuse) {
        const Run refused = orv(arguments);
        EXPECT_EQ(refused.exitCode, 1) << arguments.join(u' ').toStdString();
        EXPECT_FALSE(refused.err.isEmpty()) << arguments.join(u' ').toStdString();
    }

    TDataModule1 data;
    ASSERT_TRUE(data.openUserDatabase()) << data.lastError().toStdString();
    QStringList codes;
    for (const ProgramEntry& entry : programList(data))
        codes << entry.code;
    EXPECT_EQ(codes, QStringList{QStringLiteral("01")});
    EXPECT_NE(data.loadCurrentState().state.program, 1) << "a failed import chooses nothing";
}

// A refused import on a machine where Orv never ran leaves it as it was: no archive, no settings or
// data folder, and on the standard error the refusal alone, no warning of Qt's.
TEST_F(ProgramCommandLine, ARefusedImportLeavesAFreshMachineAsItWas) {
    QByteArray tooHeavy =
        programFileText({sampleProgram(QStringLiteral("03"), QStringLiteral("Kiwi"))}, 0);
    tooHeavy.replace("thresholds;1;50;60;", "thresholds;1;50;1000;");
    // Opened, a pipe would wait for a writer without end; the run's timeout ends it if it does.
    QTemporaryDir elsewhere;
    ASSERT_TRUE(elsewhere.isValid());
    const QString pipe = elsewhere.filePath(QStringLiteral("pipe.orvprog"));
    ASSERT_EQ(::mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
    // The refusal ends each error output; anything else, such as a warning, would come first.
    const struct {
        const char* name;
        QString path;
        const char* ending;
    } cases[] = {
        {"a weight out of range", writeFile(tooHeavy),
         "\"\nsoglia 2: 1000 g supera il massimo di 999 g\n"},
        {"no program", writeFile("orv-programs 1\nend;0\n", QStringLiteral("vuoto.orvprog")),
         ".\nRiga 2 del file: \"end;0\"\nil file non contiene alcun programma\n"},
        {"a file that is not there", QDir(home.path()).filePath(QStringLiteral("nessuno.orvprog")),
         "nessuno.orvprog non si apre: No such file or directory\n"},
        {"an empty file name", QString(), ".\nIl file  non si apre: No such file or directory\n"},
        {"a pipe", pipe, "pipe.orvprog non è un file normale: non viene letto.\n"},
        {"a device", QStringLiteral("/dev/null"),
         "/dev/null non è un file normale: non viene letto.\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const Run run = orv({QStringLiteral("--import-programs"), c.path});
        EXPECT_EQ(run.exitCode, 1);
        EXPECT_TRUE(
            run.err.startsWith(QStringLiteral("Nessun programma importato da %1.\n").arg(c.path)))
            << run.err.toStdString();
        EXPECT_TRUE(run.err.endsWith(QString::fromUtf8(c.ending))) << run.err.toStdString();
        EXPECT_EQ(homeEntries(), (QStringList{QStringLiteral("programmi.orvprog"),
                                              QStringLiteral("vuoto.orvprog")}));
    }
}

// A choice that is refused makes nothing on a machine where Orv never ran, and only two digits from
// 01 to 99 are a code, as in the file.
TEST_F(ProgramCommandLine, ARefusedChoiceLeavesAFreshMachineAsItWas) {
    const char* notACode = "non è un codice di due cifre da 01 a 99\n";
    const struct {
        const char* code;
        const char* reason;
    } cases[] = {
        {"05", "non è nell'archivio programmi\n"},
        {"1", notACode},
        {"+1", notACode},
        {"001", notACode},
        {" 1", notACode},
        {"01 ", notACode},
        {"abc", notACode},
        {"00", notACode},
        {"100", notACode},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.code);
        const Run run = orv({QStringLiteral("--choose-program"), QString::fromUtf8(c.code)});
        EXPECT_EQ(run.exitCode, 1);
        EXPECT_EQ(run.err, QStringLiteral("Il programma %1 non viene scelto: %2")
                               .arg(QString::fromUtf8(c.code), QString::fromUtf8(c.reason)));
        EXPECT_EQ(homeEntries(), QStringList());
    }
}

// While an Orv runs on the archive (it holds the run lock), the command line writes nothing into
// it; once that Orv has ended, the same commands go through.
TEST_F(ProgramCommandLine, TheCommandsAreRefusedWhileOrvRuns) {
    const ProgramRecord apples = sampleProgram(QStringLiteral("01"), QStringLiteral("Mele"));
    const QString path = writeFile(programFileText({apples}, 0));
    const QStringList commands[] = {
        {QStringLiteral("--import-programs"), path},
        // The choice is in the file: no archive is needed to know it can be made.
        {QStringLiteral("--import-programs"), path, QStringLiteral("--choose-program"),
         QStringLiteral("01")},
    };
    {
        const RunLock running = takeRunLock(RunLockUse::Shared);
        ASSERT_TRUE(running.held()) << running.problem().toStdString();
        for (const QStringList& arguments : commands) {
            const Run refused = orv(arguments);
            EXPECT_EQ(refused.exitCode, 1) << arguments.join(u' ').toStdString();
            EXPECT_EQ(refused.err, QStringLiteral("Orv è aperto su questo archivio: chiudere Orv e "
                                                  "ripetere il comando.\n"));
        }
        TDataModule1 data;
        ASSERT_TRUE(data.openUserDatabase()) << data.lastError().toStdString();
        EXPECT_TRUE(programList(data).isEmpty());
    }
    for (const QStringList& arguments : commands) {
        const Run done = orv(arguments);
        EXPECT_EQ(done.exitCode, 0) << done.err.toStdString();
    }
    TDataModule1 data;
    ASSERT_TRUE(data.openUserDatabase()) << data.lastError().toStdString();
    EXPECT_EQ(*findProgram(data, QStringLiteral("01")), apples);
    EXPECT_EQ(data.loadCurrentState().state.program, 1);
}

// What the lock file holds does not matter, only the kernel's lock on it: a file left empty or
// with anything in it blocks nothing. One that cannot be opened is refused with the system's
// reason.
TEST_F(ProgramCommandLine, OnlyAHeldLockBlocksTheCommands) {
    const QString path = writeFile(
        programFileText({sampleProgram(QStringLiteral("01"), QStringLiteral("Mele"))}, 0));
    ASSERT_TRUE(QDir().mkpath(QFileInfo(runLockPath()).absolutePath()));
    for (const QByteArray& left :
         {QByteArray(), QByteArray("12345\nhost\nOrv\n"), QByteArray("\xff\x00garbage", 9)}) {
        SCOPED_TRACE(left.toHex().toStdString());
        QFile lock(runLockPath());
        ASSERT_TRUE(lock.open(QIODevice::WriteOnly | QIODevice::Truncate));
        lock.write(left);
        lock.close();
        const Run done = orv({QStringLiteral("--import-programs"), path});
        EXPECT_EQ(done.exitCode, 0) << done.err.toStdString();
    }

    ASSERT_TRUE(QFile::remove(runLockPath()));
    ASSERT_TRUE(QDir().mkdir(runLockPath()));
    const Run refused = orv({QStringLiteral("--choose-program"), QStringLiteral("01")});
    EXPECT_EQ(refused.exitCode, 1);
    EXPECT_EQ(
        refused.err,
        QStringLiteral("Il file di blocco %1 non si apre: Is a directory\n").arg(runLockPath()));
}

// Every window of a real Orv holds the lock from its start: with two, ending the first leaves the
// commands refused until the second is gone too, killed without a word.
TEST_F(ProgramCommandLine, RunningOrvWindowsHoldTheLock) {
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    // The kernel lists the flock() locks with the process that took them: watched there, the test
    // takes no lock of its own that a window starting at that moment would find taken.
    const auto holds = [](const QProcess& window) {
        QFile locks(QStringLiteral("/proc/locks"));
        if (!locks.open(QIODevice::ReadOnly))
            return false;
        // "1: FLOCK  ADVISORY  READ 4321 fe:00:10953178 0 EOF"
        const QByteArray pid = QByteArray::number(window.processId());
        for (const QByteArray& line : locks.readAll().split('\n')) {
            const QList<QByteArray> fields = line.simplified().split(' ');
            if (fields.size() > 4 && fields[1] == "FLOCK" && fields[3] == "READ" &&
                fields[4] == pid)
                return true;
        }
        return false;
    };
    QProcess windows[2];
    for (QProcess& window : windows) {
        window.setProcessEnvironment(environment);
        window.setWorkingDirectory(home.path());
        window.start(QStringLiteral(ORV_EXECUTABLE), {});
        ASSERT_TRUE(window.waitForStarted());
        QDeadlineTimer deadline(30000);
        while (!holds(window) && !deadline.hasExpired() && window.state() == QProcess::Running)
            window.waitForFinished(50);
        ASSERT_TRUE(holds(window)) << window.readAllStandardError().toStdString();
    }

    const QString path = writeFile(
        programFileText({sampleProgram(QStringLiteral("01"), QStringLiteral("Mele"))}, 0));
    for (QProcess& window : windows) {
        const Run refused = orv({QStringLiteral("--import-programs"), path});
        EXPECT_EQ(refused.exitCode, 1) << refused.err.toStdString();
        EXPECT_TRUE(refused.err.startsWith(QStringLiteral("Orv è aperto su questo archivio")))
            << refused.err.toStdString();
        window.kill();
        ASSERT_TRUE(window.waitForFinished());
    }
    const Run done = orv({QStringLiteral("--import-programs"), path});
    EXPECT_EQ(done.exitCode, 0) << done.err.toStdString();
}

} // namespace
