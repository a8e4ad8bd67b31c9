#include "WebWiring.h"

#include "ApplySettings.h"
#include "EventLog.h"
#include "GradeTotals.h"
#include "LiveSnapshot.h"
#include "MachineSettings.h"
#include "NumberText.h"
#include "OperatorBoxes.h"
#include "RegionalFormats.h"
#include "ShippedFiles.h"
#include "StatusPanels.h"
#include "TlsCredentials.h"
#include "WebServer.h"
#include "databaseacc.h"
#include "kl2main.h"
#include "printboll.h"

#include <QLabel>

#include <optional>

namespace {

WebConfig webConfigOf(const MachineSettings& settings, const WebReports& reports) {
    WebConfig config;
    config.port = settings.webport;
    config.bindAddress = settings.webbind;
    config.tokenHash = settings.webtoken;
    // The pages' texts come from the program's modules, as the windows' do.
    config.modulesFolder = languageModulesFolder();
    config.language = settings.langinterface;
    config.reports = reports;
    return config;
}

bool sameConfig(const WebConfig& a, const WebConfig& b) {
    return a.port == b.port && a.bindAddress == b.bindAddress && a.tokenHash == b.tokenHash &&
           a.language == b.language && a.certificatePem == b.certificatePem && a.keyPem == b.keyPem;
}

// Owns the board and the server for the window's life; the server's thread ends before the
// board it reads goes.
class WebView : public QObject, public SettingsListener {
public:
    explicit WebView(TMain& window)
        : QObject(&window)
        , window_(window)
        , feedBlocked_(window.findChild<QLabel*>(QStringLiteral("BloccoAlimentazione")))
        , server_(std::in_place, board_, openArchive) {
        setObjectName(QStringLiteral("WebView"));
        // A note's PDF and the export as this PC prints and exports them.
        reports_.decimalPoint = systemDecimalPoint();
        reports_.printedBy = window.findChild<TPrint_boll*>()->printedBy();
        // Looked up once: the snapshot is taken at every status query.
        for (int q = 1; q <= 4; ++q)
            for (int c = 1; c <= 15; ++c)
                calibreNames_[q - 1][c - 1] =
                    window.findChild<QLabel*>(QStringLiteral("NomeCal%1Q%2").arg(c).arg(q));
    }

    // Only while the server runs: the snapshot reads some seventy labels, and the tick's cost
    // with the office view off stays what it was.
    void publish() {
        if (server_->running())
            board_.publish(std::make_shared<const LiveSnapshot>(screen()));
    }

    void settingsApplied(const MachineSettings& settings) override {
        WebConfig config = webConfigOf(settings, reports_);
        // Read each time, so that a renewed certificate is served from the next settings applied.
        if (const QString unreadable = readTlsFiles(settings.webcert, settings.webkey, config);
            !unreadable.isEmpty()) {
            server_->stop();
            config_ = {};
            notStarted(unreadable);
            return;
        }
        if (sameConfig(config, config_) && server_->running() == (config.port != 0))
            return;
        config_ = config;
        serve();
    }

    void setLimits(const WebLimits& limits) {
        const bool wasRunning = server_->running();
        server_.reset();
        server_.emplace(board_, openArchive, limits);
        if (wasRunning)
            serve();
    }

private:
    static bool openArchive(TDataModule1& data) {
        // The run checked every page of the archive at start-up.
        return data.openUserDatabase(TDataModule1::Access::ReadOnly, PageCheck::Done);
    }

    void serve() {
        const WebServer::Started started = server_->start(config_);
        if (started.port) {
            // The screen as it is now, not from before the server ran.
            publish();
            logEvent("vista ufficio su " + config_.bindAddress.toStdString() + ":" +
                     std::to_string(started.port) + "\r\n");
        } else if (!started.problem.isEmpty())
            notStarted(started.problem);
    }

    // In the log and before the technician who just saved the settings, as a settings file that
    // cannot be read is: the office would otherwise find the view gone with no one knowing why.
    void notStarted(const QString& problem) {
        logEvent("vista ufficio non avviata: " + problem.toStdString() + "\r\n");
        window_.boxes().error(TMain::tr("Vista ufficio non avviata: %1").arg(problem));
    }

    // What the operator's screen shows now.
    LiveSnapshot screen() const {
        const RunState& state = window_.runState();
        LiveSnapshot snapshot;
        snapshot.takenAt = QDateTime::currentDateTime();
        snapshot.machineState = window_.panels().text(StatusPanels::kMachineState).trimmed();
        if (state.currentProgram != RunState::kUnknownProgram)
            snapshot.programCode = QString::number(state.currentProgram).rightJustified(2, u'0');
        snapshot.programDescription = window_.panels().text(StatusPanels::kProgram).trimmed();
        if (state.connected)
            snapshot.cupsPerSecond = lenientInt(state.machineState.cupRate) / 10.0;
        snapshot.feedBlocked = feedBlocked_ && !feedBlocked_->isHidden();
        snapshot.qualityAlarm = state.qualityAlarm;
        snapshot.totals = noteTotals(state.gradeTotals);
        snapshot.fields = computeSnapshotFields(snapshot.totals);
        for (int q = 0; q < 4; ++q)
            for (int c = 0; c < 15; ++c)
                if (const QLabel* name = calibreNames_[q][c])
                    snapshot.calibreNames[q][c] = name->text().trimmed();
        return snapshot;
    }

    TMain& window_;
    const QLabel* feedBlocked_;
    std::array<std::array<const QLabel*, 15>, 4> calibreNames_{};
    LiveSnapshotBoard board_;
    // Made again, after the old one's thread ended, when the limits change.
    std::optional<WebServer> server_;
    WebReports reports_;
    WebConfig config_;
};

} // namespace

void wireWeb(TMain& window) {
    auto* view = new WebView(window);
    window.settingsListeners().add(view);
    window.hooks().readingShown = [view] { view->publish(); };
}

void setWebLimits(TMain& window, const WebLimits& limits) {
    if (auto* view = dynamic_cast<WebView*>(
            window.findChild<QObject*>(QStringLiteral("WebView"), Qt::FindDirectChildrenOnly)))
        view->setLimits(limits);
}
