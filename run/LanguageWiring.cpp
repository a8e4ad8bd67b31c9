/*
 * Wires the language command, the about box and the help command into the main window. The
 * language command gets the window's actions as a set of callbacks, is registered as a settings
 * listener, and runs at start-up through the applyLanguage hook. The help command asks the
 * language command for its current module when it chooses the manual.
 */
#include "LanguageWiring.h"

#include "EventLog.h"
#include "HelpCommand.h"
#include "LanguageCommand.h"
#include "MachineSettings.h"
#include "MenuEntries.h"
#include "OperatorBoxes.h"
#include "PrinterFont.h"
#include "ShippedFiles.h"
#include "kl2ab.h"
#include "kl2main.h"

#include <QAction>
#include <QDir>
#include <QStandardPaths>

namespace {

// The printer font as the settings hold it and the refresh value in use.
PrintSettings printSettingsInUse(TMain& window) {
    const MachineSettings& settings = machineSettings();
    const PrinterFont font = printerFont(settings);
    PrintSettings print;
    print.fontName = font.family;
    print.fontSize = font.pointSize;
    print.bold = font.bold;
    print.italic = font.italic;
    // Underline and strikeout come straight from the stored font style text, which lists them by
    // name; family, size, bold and italic are taken from printerFont.
    print.underline = settings.prn_font_set.contains(QStringLiteral("fsUnderline"));
    print.strikeout = settings.prn_font_set.contains(QStringLiteral("fsStrikeout"));
    // When the refreshValue hook is set, it gives the refresh value in use; without it, the stored
    // autorefresh is reported.
    print.autorefresh =
        window.hooks().refreshValue ? window.hooks().refreshValue() : settings.autorefresh;
    return print;
}

QString settingsFolder() {
    return QDir(QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation))
        .filePath(QStringLiteral("Quarvel"));
}

} // namespace

void wireLanguages(TMain& window) {
    LanguageSteps steps;
    steps.reloadScreen = [&window] { window.reloadScreen(); };
    steps.showCaption = [&window] { window.showCaption(); };
    steps.showTotals = [&window] {
        auto* totals = window.findChild<QAction*>(QStringLiteral("Totali"));
        // Totals are shown by triggering the "Totali" menu action, and only while it is enabled,
        // so a change of language never runs them when that entry is disabled.
        if (totals && totals->isEnabled())
            totals->trigger();
    };
    steps.printSettings = [&window] { return printSettingsInUse(window); };
    steps.printSettingsPath = [] {
        return printSettingsPath(QDir::currentPath(), settingsFolder());
    };
    steps.error = [&window](const QString& message) { window.boxes().error(message); };
    steps.log = [](const QString& line) { logEvent(line.toStdString() + "\r\n"); };
    auto* languages = new LanguageCommand(window, languageModulesFolder(), std::move(steps));
    window.settingsListeners().add(languages);
    window.hooks().applyLanguage = [languages] { languages->startUp(); };

    auto* about = new TAboutBox(&window);
    serveMenuEntry(window, "Informazioni", about,
                   [about] { about->showAbout(machineSettings().copyrigth); });

    auto* help = new HelpCommand(
        manualFolder(), [languages] { return languages->modules().current(); },
        [&window](const QString& message) { window.boxes().error(message); }, &window);
    serveMenuEntry(window, "Aiuto", help, &HelpCommand::openHelp);
}
