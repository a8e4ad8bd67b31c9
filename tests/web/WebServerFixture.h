#pragma once

#include "HttpClient.h"
#include "LiveSnapshotBoard.h"
#include "TestDatabases.h"
#include "WebServer.h"
#include "databaseacc.h"

#include <gtest/gtest.h>
#include <memory>

// An archive of the engine with a few programs, producers and notes, and a web server on
// loopback port 0 serving it read-only together with the snapshots the test publishes.
class ServedArchive {
public:
    explicit ServedArchive(DatabaseEngine engine);
    ~ServedArchive();

    QString unavailable() const { return db_.unavailable(); }
    // Fills the archive through a writer of its own; true when every row was stored.
    bool fill();
    // Starts the server (on a free loopback port unless config says otherwise); its port, 0 on
    // failure (the reason goes to the test's output).
    quint16 serve(WebConfig config = loopback(), WebLimits limits = {});
    static WebConfig loopback() {
        WebConfig config;
        config.port = WebConfig::kAnyFreePort;
        config.reports = servedReports();
        return config;
    }
    // A decimal comma, so that a value written with the point of the machine running the test
    // shows; a printer's name of its own.
    static WebReports servedReports() { return {QStringLiteral(","), QStringLiteral("Orv prova")}; }

    TDataModule1& writer() { return writer_; }
    // One statement past the data module, to break the archive under the server and mend it.
    std::optional<QVariant> execute(const QString& sql) const { return db_.execute(sql); }
    LiveSnapshotBoard board;

private:
    TestDatabase db_;
    TDataModule1 writer_;
    std::unique_ptr<WebServer> server_;
};

// The notes the archive holds: three of producer 7, one of producer 12, on three days.
StoredNote archivedNote(int num);
inline constexpr int kArchivedNotes = 4;
