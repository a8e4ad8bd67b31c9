// Every writer of a whole file, on a disk that fails it each way it can: the old file stays as it
// was, the operator is told what happened and nothing is said to be done. The trace file, which
// takes a trace at its end every 100 ms, is appended to instead: a failed write is cut back off.
#include "ControllerRecords.h"
#include "ExportFile.h"
#include "FileSettingsStore.h"
#include "FullDisk.h"
#include "Kq5Record.h"
#include "MachineSettings.h"
#include "NoteExport.h"
#include "NotePdfArchive.h"
#include "PrintSettingsFile.h"
#include "ReportCanvas.h"
#include "ReportDocument.h"
#include "SettingsBackup.h"
#include "TestDatabases.h"
#include "TraceFile.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <functional>
#include <linux/capability.h>
#include <memory>
#include <ostream>
#include <sys/syscall.h>
#include <unistd.h>

namespace {

// What the operator was told: the message shown (or returned for the caller to show), and
// whether the writer said it was done.
struct Said {
    QString message;
    bool done = false;
};

Said fromMessage(const QString& message) {
    return {message, message.isEmpty()};
}

// A writer set up in a folder: its file there holds the old bytes. It is made ready before the
// disk fails (a settings store makes its folder when it opens) and writes after. One that appends
// adds these bytes to the old ones.
struct Writer {
    const char* name;
    std::function<QString()> fileName;
    QByteArray oldBytes;
    std::function<std::function<Said()>(const QString& folder)> prepare;
    QByteArray appended = {};
};

SettingsTree settingsWith(int numtazze) {
    SettingsTree tree;
    tree.writableSection(QLatin1String(kSectionOrv))
        .set(QStringLiteral("numtazze"), SettingValue::fromText(QString::number(numtazze)));
    return tree;
}

const QDate kExportDay(2026, 12, 12);

std::function<Said()> settingsStore(const QString& folder) {
    auto store = std::make_shared<FileSettingsStore>(QDir(folder).filePath("settings.reg"));
    return [store] {
        QString error;
        const bool done = store->write(settingsWith(200), error);
        return Said{error, done};
    };
}

std::function<Said()> kq5Record(const QString& folder) {
    return [folder] { return fromMessage(writeKq5File(MachineSettings(), folder).error); };
}

std::function<Said()> settingsBackup(const QString& folder) {
    // The settings come from a store elsewhere: only the stick fails.
    auto settingsFolder = std::make_shared<QTemporaryDir>();
    auto store = std::make_shared<FileSettingsStore>(settingsFolder->filePath("settings.reg"));
    QString error;
    EXPECT_TRUE(store->write(settingsWith(200), error)) << error.toStdString();
    const QString chosen = QDir(folder).filePath("a");
    return [settingsFolder, store, chosen] {
        const MenuOutcome outcome = backupSettings(*store, chosen);
        return Said{outcome.box == MenuOutcome::Box::Error ? outcome.message : QString(),
                    outcome.box == MenuOutcome::Box::Information};
    };
}

std::function<Said()> printSettings(const QString& folder) {
    return [path = QDir(folder).filePath("kl2.ini")] {
        PrintSettings settings;
        settings.fontName = QStringLiteral("Arial");
        return fromMessage(writePrintSettings(path, settings));
    };
}

std::function<Said()> textExport(const QString& folder) {
    auto db = std::make_shared<TestDatabase>(DatabaseEngine::Sqlite);
    auto data = std::make_shared<TDataModule1>();
    EXPECT_TRUE(data->open(db->alias())) << data->lastError().toStdString();
    StoredNote note;
    note.num = 1;
    note.data = QDateTime(kExportDay, QTime(9, 0));
    note.bolla = QStringLiteral("N1");
    note.programma = QStringLiteral("05");
    note.produttore = QStringLiteral("7");
    note.totals.totpartita = 1500;
    EXPECT_TRUE(data->storeNote(note)) << data->lastError().toStdString();
    const ExportTarget target{folder, kExportDay, QStringLiteral(".")};
    return [db, data, target] {
        const DayRange day = wholeDays(kExportDay, kExportDay);
        return fromMessage(exportNotes(*data, day.from, day.to, target).error);
    };
}

std::function<Said()> notePdf(const QString& folder) {
    const ReportDocument page{QStringLiteral("Bolla 1"), [](ReportCanvas& canvas) {
                                  canvas.text(ReportCanvas::body(), Qt::AlignLeft,
                                              QStringLiteral("Bolla 1"));
                              }};
    return [folder, page] { return fromMessage(archiveNotePdf(folder, "bolla_1.pdf", page)); };
}

std::function<Said()> traceFile(const QString& folder) {
    return [folder] {
        rcTracciaGrafica trace;
        trace.cup = "0042";
        trace.samples.fill("0512");
        return fromMessage(appendTrace(folder, QStringLiteral("1"), trace));
    };
}

QByteArray tracedBytes() {
    QByteArray samples = QByteArray("0512,").repeated(100);
    samples.chop(1);
    return "T=0042\r\n" + samples + "\r\n";
}

const Writer kWriters[] = {
    {"SettingsStore", [] { return QStringLiteral("settings.reg"); },
     "[HKEY_CURRENT_USER\\Quarvel\\orv]\n\"numtazze\"=\"100\"\n", settingsStore},
    {"Kq5Record", [] { return QStringLiteral("kq5.cfg"); }, QByteArray(200, 'x'), kq5Record},
    {"SettingsBackup", [] { return QStringLiteral("orvinst"); }, "String(numtazze)=100\r\n",
     settingsBackup},
    {"PrintSettings", [] { return QStringLiteral("kl2.ini"); }, "[print]\r\nfont_name=Courier\r\n",
     printSettings},
    {"TextExport", [] { return exportFileName(kExportDay); }, "yesterday's notes\r\n", textExport},
    {"NotePdf", [] { return QStringLiteral("bolla_1.pdf"); }, "%PDF-1.4 the note as printed",
     notePdf},
    {"TraceFile", [] { return QStringLiteral("ondal1.osc"); }, "T=0001\r\n1,2,3\r\n", traceFile,
     tracedBytes()},
};

// The superuser writes into any folder through CAP_DAC_OVERRIDE; without it in this thread's
// effective set (where the writers run), a folder's permissions bind it like anyone.
class PermissionsBindRoot {
public:
    PermissionsBindRoot() {
        if (::geteuid() != 0 || ::syscall(SYS_capget, &header_, saved_) != 0)
            return;
        __user_cap_data_struct reduced[2] = {saved_[0], saved_[1]};
        reduced[CAP_TO_INDEX(CAP_DAC_OVERRIDE)].effective &= ~CAP_TO_MASK(CAP_DAC_OVERRIDE);
        reduced[CAP_TO_INDEX(CAP_DAC_READ_SEARCH)].effective &= ~CAP_TO_MASK(CAP_DAC_READ_SEARCH);
        dropped_ = ::syscall(SYS_capset, &header_, reduced) == 0;
    }
    ~PermissionsBindRoot() {
        if (dropped_)
            ::syscall(SYS_capset, &header_, saved_);
    }
    PermissionsBindRoot(const PermissionsBindRoot&) = delete;
    PermissionsBindRoot& operator=(const PermissionsBindRoot&) = delete;

    bool bind() const { return ::geteuid() != 0 || dropped_; }

private:
    __user_cap_header_struct header_{_LINUX_CAPABILITY_VERSION_3, 0};
    __user_cap_data_struct saved_[2]{};
    bool dropped_ = false;
};

QString systemReason(int error) {
    return QString::fromLocal8Bit(std::strerror(error));
}

enum class Fault { None, FullDiskMidWrite, FullDiskAtFlush, FolderGone, ReadOnlyFolder };

struct Condition {
    const char* name;
    Fault fault;
};

const Condition kConditions[] = {
    {"HealthyDisk", Fault::None},
    {"FullDiskMidWrite", Fault::FullDiskMidWrite},
    {"FullDiskAtFlush", Fault::FullDiskAtFlush},
    {"FolderGone", Fault::FolderGone},
    {"ReadOnlyFolder", Fault::ReadOnlyFolder},
};

void PrintTo(const Writer& writer, std::ostream* out) {
    *out << writer.name;
}

void PrintTo(const Condition& condition, std::ostream* out) {
    *out << condition.name;
}

class WholeFileWriters : public testing::TestWithParam<std::tuple<Writer, Condition>> {
protected:
    void SetUp() override {
        ASSERT_TRUE(top.isValid());
        ASSERT_TRUE(QDir(top.path()).mkdir("folder"));
        QFile old(QDir(folder).filePath(writer().fileName()));
        ASSERT_TRUE(old.open(QIODevice::WriteOnly));
        ASSERT_EQ(old.write(writer().oldBytes), writer().oldBytes.size());
    }

    void TearDown() override {
        QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }

    const Writer& writer() const { return std::get<0>(GetParam()); }
    Fault fault() const { return std::get<1>(GetParam()).fault; }
    bool appends() const { return !writer().appended.isEmpty(); }

    // Appending makes nothing new in the folder, so a read-only one takes it (as POSIX has it),
    // and flushes nothing, so a disk that fails only at the flush never sees it.
    bool succeeds() const {
        return fault() == Fault::None || (appends() && (fault() == Fault::FullDiskAtFlush ||
                                                        fault() == Fault::ReadOnlyFolder));
    }

    QTemporaryDir top;
    const QString folder = QDir(top.path()).filePath("folder");
    const QString gone = QDir(top.path()).filePath("gone");
};

TEST_P(WholeFileWriters, KeepTheOldFileAndSayWhyOnAFailingDisk) {
    const std::function<Said()> write = writer().prepare(folder);
    Said said;
    QString keptIn = folder;
    int reason = 0;
    switch (fault()) {
    case Fault::None:
        said = write();
        break;
    case Fault::FullDiskMidWrite: {
        const FullDisk disk(folder.toStdString(), 8);
        said = write();
        reason = ENOSPC;
        break;
    }
    case Fault::FullDiskAtFlush: {
        const FullDisk disk(folder.toStdString(), FullDisk::writesPass, EIO);
        said = write();
        reason = EIO;
        break;
    }
    case Fault::FolderGone:
        // A stick pulled out: its files live on elsewhere, the folder's name leads nowhere.
        ASSERT_TRUE(QDir().rename(folder, gone));
        keptIn = gone;
        said = write();
        EXPECT_FALSE(QFileInfo::exists(folder)) << "the folder was made again";
        break;
    case Fault::ReadOnlyFolder: {
        ASSERT_TRUE(QFile::setPermissions(folder, QFile::ReadOwner | QFile::ExeOwner));
        const PermissionsBindRoot asAnyone;
        if (!asAnyone.bind())
            GTEST_SKIP() << "the superuser without CAP_DAC_OVERRIDE cannot be had here";
        said = write();
        reason = EACCES;
        break;
    }
    }

    const QString fileName = writer().fileName();
    QFile kept(QDir(keptIn).filePath(fileName));
    ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
    const QByteArray bytes = kept.readAll();
    // Nothing but the file: a failed write takes its temporary away.
    EXPECT_EQ(QDir(keptIn).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
              QStringList{fileName});
    if (succeeds()) {
        EXPECT_EQ(said.message, QString());
        EXPECT_TRUE(said.done);
        if (appends())
            EXPECT_EQ(bytes, writer().oldBytes + writer().appended);
        else
            EXPECT_NE(bytes, writer().oldBytes) << "the writer wrote some other file";
        return;
    }
    EXPECT_EQ(bytes, writer().oldBytes);
    EXPECT_FALSE(said.done);
    EXPECT_TRUE(said.message.contains(folder)) << said.message.toStdString();
    if (reason != 0) {
        EXPECT_TRUE(said.message.contains(systemReason(reason))) << said.message.toStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(EveryWriter, WholeFileWriters,
                         testing::Combine(testing::ValuesIn(kWriters),
                                          testing::ValuesIn(kConditions)),
                         [](const auto& info) {
                             return std::string(std::get<0>(info.param).name) + "_" +
                                    std::get<1>(info.param).name;
                         });

} // namespace
