#include "CommandLine.h"
#include "FileSettingsStore.h"
#include "InformationOptions.h"
#include "OperatorBoxes.h"
#include "ProgramCommandLine.h"
#include "RunLock.h"
#include "kl2main.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QScreen>
#include <QTimer>

#include <cstdio>

namespace {

// Long enough for a freshly switched-on machine to be configured and working.
constexpr int kScreenshotDelayMs = 12000;

void scheduleScreenshot(TMain& window, const QString& path) {
    QTimer::singleShot(kScreenshotDelayMs, &window, [&window, path] {
        if (window.grab().save(path))
            std::printf("Screenshot of the main window: %s\n", qPrintable(path));
        else
            std::fprintf(stderr, "Cannot write the screenshot %s\n", qPrintable(path));
        std::fflush(stdout);
    });
}

} // namespace

int main(int argc, char* argv[]) {
    // First, so that --version given beside an import is refused rather than answered as if the
    // import had run.
    if (const std::optional<int> done = runProgramCommands(argc, argv))
        return *done;
    if (const std::optional<int> answered = answerVersionOption(argc, argv, "Orv " ORV_VERSION))
        return *answered;
    if (const std::optional<int> answered = answerPathsOption(argc, argv))
        return *answered;
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Orvessa"));

    const QStringList arguments = QApplication::arguments();
    const bool oldBoardMode = oldBoardModeRequested(arguments);

    QCommandLineParser parser;
    const QCommandLineOption screenshot(QStringLiteral("screenshot"),
                                        QStringLiteral("Saves a picture of the main window."),
                                        QStringLiteral("file"));
    parser.addOption(screenshot);
    parser.addPositionalArgument(QStringLiteral("-o"), QStringLiteral("Older controller board."));
    parser.parse(arguments);

    // Held shared until the window is gone, so that the command line's program commands refuse to
    // write the archive under it or under any other window. A window that cannot take it (the file
    // cannot be made) runs as before.
    const RunLock runLock = takeRunLock(RunLockUse::Shared);
    MessageBoxes boxes;
    TMain window(boxes, defaultSettingsStore(), oldBoardMode);
    boxes.setParent(&window);
    if (parser.isSet(screenshot))
        scheduleScreenshot(window, parser.value(screenshot));
    // Without a window manager (a virtual display) maximising alone leaves the window small.
    window.setGeometry(window.screen()->availableGeometry());
    window.showMaximized();
    return QApplication::exec();
}
