// What the office view costs the operator's window under the office's load: Orv's main window runs
// in this process against orvsim (pacing on, a working lot) as orv_latency_bench runs it, and its
// web server listens on a loopback port. The clients are this program again in a process of its
// own (--clients), so this process's processor time is Orv's alone. Each client keeps one
// connection and asks GET /api/v1/status ten times a second; five pages more follow the live
// feed's WebSocket.
//   orv_web_load_bench [SECONDS]
//   orv_web_load_bench --clients PORT SECONDS COUNT
#include "FileSettingsStore.h"
#include "HttpClient.h"
#include "ProcessFigures.h"
#include "WebConfig.h"
#include "WebWiring.h"
#include "kl2main.h"

#include <QApplication>
#include <QEventLoop>
#include <QProcess>
#include <QTcpServer>
#include <QTimer>
#include <QUrl>
#include <QWebSocket>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace {

constexpr int kWarmUpMs = 8000;
constexpr int kPollMs = 100;
constexpr int kClients = 50;
constexpr int kLivePages = 5;
// The polling clients and the live feed's pages.
constexpr int kBenchCap = kClients + kLivePages;

// What the clients saw: the latency of every answered request, and what was not answered 200.
struct ClientTally {
    std::vector<double> okMs;
    int refused = 0; // 503: beyond the server's cap
    int otherErrors = 0;
    int clientsServed = 0; // clients that got at least one 200
};

// One client: one keep-alive connection, a request every kPollMs from its own offset in the
// period; after an answer other than 200 (a 503 closes it) a new connection at the next poll.
void pollStatus(quint16 port, std::chrono::steady_clock::time_point end,
                std::chrono::milliseconds offset, ClientTally& tally, std::mutex& guard) {
    using Clock = std::chrono::steady_clock;
    std::vector<double> okMs;
    int refused = 0, otherErrors = 0;
    auto next = Clock::now() + offset;
    std::unique_ptr<HttpConnection> connection;
    while (next < end) {
        std::this_thread::sleep_until(next);
        if (!connection || !connection->connected())
            connection = std::make_unique<HttpConnection>(port);
        const auto asked = Clock::now();
        const HttpReply reply = connection->get("/api/v1/status");
        const double ms = std::chrono::duration<double, std::milli>(Clock::now() - asked).count();
        if (reply.status == 200)
            okMs.push_back(ms);
        else if (reply.status == 503)
            ++refused;
        else
            ++otherErrors;
        // The server closes the connection after a refusal, maybe after this thread looked.
        if (reply.status != 200)
            connection.reset();
        // A slow answer skips the polls it overran instead of firing them at once.
        const auto now = Clock::now();
        while (next <= now)
            next += std::chrono::milliseconds(kPollMs);
    }
    const std::lock_guard lock(guard);
    tally.okMs.insert(tally.okMs.end(), okMs.begin(), okMs.end());
    tally.refused += refused;
    tally.otherErrors += otherErrors;
    tally.clientsServed += okMs.empty() ? 0 : 1;
}

// The live feed's pages: how many messages each got, and how many were closed on it.
class LivePages {
public:
    LivePages(quint16 port, int count) {
        for (int i = 0; i < count; ++i) {
            auto page = std::make_unique<QWebSocket>();
            QWebSocket* socket = page.get();
            QObject::connect(socket, &QWebSocket::textMessageReceived, [this] { ++messages_; });
            QObject::connect(socket, &QWebSocket::disconnected, [this] { ++closed_; });
            QObject::connect(socket, &QWebSocket::connected, [this] { ++opened_; });
            socket->open(QUrl(QStringLiteral("ws://127.0.0.1:%1/api/v1/live").arg(port)));
            pages_.push_back(std::move(page));
        }
    }
    ~LivePages() {
        for (const auto& page : pages_)
            page->disconnect();
    }

    std::string describe(int seconds) const {
        char text[160];
        std::snprintf(text, sizeof text,
                      "live feed: %zu pages, %d opened, %d closed by the server, %d messages "
                      "(%.1f a second a page)",
                      pages_.size(), opened_, closed_, messages_,
                      double(messages_) / double(seconds) / double(pages_.size()));
        return text;
    }

private:
    std::vector<std::unique_ptr<QWebSocket>> pages_;
    int opened_ = 0;
    int closed_ = 0;
    int messages_ = 0;
};

// The clients' process: prints "ready" as the clients start and the figures at the end. The
// polling clients run on threads of their own, the live pages on this thread's event loop.
int runClients(quint16 port, int seconds, int count) {
    const double cpuBefore = cpuSeconds();
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
    ClientTally tally;
    std::mutex guard;
    std::vector<std::thread> clients;
    std::printf("ready\n");
    std::fflush(stdout);
    for (int i = 0; i < count; ++i)
        clients.emplace_back(pollStatus, port, end, std::chrono::milliseconds(i * kPollMs / count),
                             std::ref(tally), std::ref(guard));
    const LivePages pages(port, kLivePages);
    QEventLoop loop;
    QTimer::singleShot(std::chrono::seconds(seconds), &loop, &QEventLoop::quit);
    loop.exec();
    for (std::thread& client : clients)
        client.join();
    const std::size_t requests = tally.okMs.size() + std::size_t(tally.refused + tally.otherErrors);
    std::printf("API: %d clients at %d Hz, %zu requests, %zu answered 200 (p50 %.2f ms, p99 %.2f "
                "ms, max %.1f ms), %d answered 503, %d other errors; %d clients served\n",
                count, 1000 / kPollMs, requests, tally.okMs.size(), percentile(tally.okMs, 0.5),
                percentile(tally.okMs, 0.99),
                tally.okMs.empty() ? 0.0 : *std::max_element(tally.okMs.begin(), tally.okMs.end()),
                tally.refused, tally.otherErrors, tally.clientsServed);
    std::printf("%s; the clients' own process used %.2f %% of one core\n",
                pages.describe(seconds).c_str(), 100 * (cpuSeconds() - cpuBefore) / seconds);
    return 0;
}

// A loopback port nobody listens on now.
quint16 freePort() {
    QTcpServer probe;
    probe.listen(QHostAddress::LocalHost, 0);
    return probe.serverPort();
}

// Measures the window while the clients' process loads the server (serving at most cap clients),
// then prints both.
void measureUnderLoad(int cap, quint16 port, int seconds) {
    QProcess clients;
    clients.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    clients.start(QCoreApplication::applicationFilePath(),
                  {QStringLiteral("--clients"), QString::number(port), QString::number(seconds),
                   QString::number(kClients)});
    if (!clients.waitForReadyRead(5000)) {
        std::fprintf(stderr, "the clients did not start\n");
        return;
    }
    clients.readLine(); // "ready"
    const StretchFigures window = measureStretch(seconds);
    while (clients.state() != QProcess::NotRunning)
        waitMs(50);
    const std::string name = std::to_string(kClients) + "+" + std::to_string(kLivePages) +
                             " clients, cap " + std::to_string(cap);
    std::printf("%-22s %s\n", name.c_str(), describe(window).c_str());
    for (const QByteArray& line : clients.readAllStandardOutput().split('\n'))
        if (!line.isEmpty())
            std::printf("%-22s %s\n", "", line.constData());
    std::fflush(stdout);
}

// Runs the main window on a simulator of its own, as orv_latency_bench does, with the settings
// lines given, and hands it to work once it works.
void withWindow(const BenchHome& home, const QByteArray& settings,
                const std::function<void(TMain&)>& work) {
    QProcess simulator;
    if (!startSimulator(simulator))
        return;
    FileSettingsStore store(home.settingsFile(settings));
    CountingBoxes boxes;
    {
        TMain window(boxes, store, false);
        window.show();
        waitMs(kWarmUpMs); // switched on, configured and working
        work(window);
        window.close();
    }
    simulator.write("quit\n");
    simulator.waitForFinished(3000);
}

void measure(int seconds) {
    const BenchHome home;
    withWindow(home, {}, [seconds](TMain&) {
        std::printf("%-22s %s\n", "server off", describe(measureStretch(seconds)).c_str());
        std::fflush(stdout);
    });
    const quint16 port = freePort();
    const QByteArray settings =
        "\"webport\"=dword:" + QByteArray::number(port, 16).rightJustified(8, '0') + "\n";
    withWindow(home, settings, [seconds, port](TMain& window) {
        std::printf("%-22s %s\n", "server on, no client",
                    describe(measureStretch(seconds)).c_str());
        std::fflush(stdout);

        WebLimits limits;
        const int defaultCap = limits.maxClients;
        limits.maxClients = kBenchCap;
        setWebLimits(window, limits);
        measureUnderLoad(kBenchCap, port, seconds);
        setWebLimits(window, WebLimits{});
        measureUnderLoad(defaultCap, port, seconds);
    });
}

} // namespace

int main(int argc, char* argv[]) {
    if (argc == 5 && std::string(argv[1]) == "--clients") {
        const QCoreApplication app(argc, argv);
        return runClients(quint16(std::atoi(argv[2])), std::atoi(argv[3]), std::atoi(argv[4]));
    }
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Orvessa"));
    const QStringList arguments = QApplication::arguments();
    const int seconds =
        arguments.size() > 1 && arguments[1].toInt() > 0 ? arguments[1].toInt() : 60;
    std::printf("The office view under load, %d s per case: the window's user-interface thread "
                "(10 ms probe timer) and Orv's processor time, server off, on with no client, "
                "and polled by %d clients at %d Hz with %d pages on the live feed, the client cap "
                "raised and at its default:\n",
                seconds, kClients, 1000 / kPollMs, kLivePages);
    measure(seconds);
    return 0;
}
