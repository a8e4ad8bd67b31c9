#pragma once

#include <QByteArray>
#include <QString>
#include <chrono>

// What a note's PDF and the export lines are written with besides the archive, as the run prints
// and exports them: given at start, since the web thread reads no settings.
struct WebReports {
    QString decimalPoint = QStringLiteral(".");
    QString printedBy; // who prints, for the footer of a note
};

// How the office view is served, as the installation's settings give it at start.
struct WebConfig {
    static constexpr int kAnyFreePort = -1; // the system picks one (tests, several servers)
    int port = 0;                           // 0: the server is off
    QString bindAddress = QStringLiteral("127.0.0.1");
    // The access token's salted hash ("pbkdf2-sha256$..."); asked for unless the server is bound
    // to the loopback address alone.
    QString tokenHash;
    // The pages' texts: the folder of the language modules kl2.<EXT>, and the langinterface code
    // of the program's language, for a browser that asks for none the modules have.
    QString modulesFolder;
    QString language = QStringLiteral("it");
    // The contents of the PEM files of the certificate (its chain may follow it) and of its
    // private key; both empty: plain HTTP.
    QByteArray certificatePem;
    QByteArray keyPem;
    WebReports reports;
};

// What one office client may cost the machine's PC.
struct WebLimits {
    // A browser opens up to six connections to one server and keeps them for the idle time, so
    // a few office PCs and phones need a few dozen places.
    int maxClients = 32;
    // A request's line and headers together.
    int maxHeadBytes = 8 * 1024;
    // The body of the one request that has one, the login form.
    int maxBodyBytes = 4 * 1024;
    // Answers a client has not taken yet when it asks again: one asking on and reading nothing
    // would have them pile up in the program's memory.
    qint64 maxUnreadBytes = 1024 * 1024;
    std::chrono::milliseconds idleTimeout{30000};
    // A live page is pinged this often; one that did not answer the last ping is dropped, since a
    // phone gone out of the Wi-Fi's range would otherwise hold its place until TCP gives up.
    std::chrono::milliseconds livePing{15000};
    // Sessions opened by the login page, held in memory: the oldest goes when a new one finds
    // the cap reached.
    int maxSessions = 32;
    std::chrono::seconds sessionLifetime{std::chrono::hours(12)};
};
