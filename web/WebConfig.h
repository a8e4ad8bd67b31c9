#pragma once

#include <QString>
#include <chrono>

// How the office view is served, as the installation's settings give it at start.
struct WebConfig {
    static constexpr int kAnyFreePort = -1; // the system picks one (tests, several servers)
    int port = 0;                           // 0: the server is off
    QString bindAddress = QStringLiteral("127.0.0.1");
    // The access token's salted hash ("pbkdf2-sha256$..."); asked for unless the server is bound
    // to the loopback address alone.
    QString tokenHash;
};

// What one office client may cost the machine's PC.
struct WebLimits {
    int maxClients = 8;
    // A request's line and headers together.
    int maxHeadBytes = 8 * 1024;
    std::chrono::milliseconds idleTimeout{30000};
};
