#include "LanguageCommand.h"

#include <QAction>
#include <QWidget>

LanguageCommand::LanguageCommand(QWidget& window, const QString& modulesFolder, LanguageSteps steps)
    : QObject(&window)
    , window_(window)
    , modules_(modulesFolder)
    , steps_(std::move(steps)) {
    setObjectName(QStringLiteral("LanguageCommand"));
    for (const Language& language : kLanguages) {
        QAction* action = entry(language);
        connect(action, &QAction::triggered, this, [this, &language] { choose(language, true); });
    }
}

QAction* LanguageCommand::entry(const Language& language) const {
    auto* action = window_.findChild<QAction*>(QLatin1String(language.entry));
    Q_ASSERT_X(action, "LanguageCommand", language.entry);
    return action;
}

void LanguageCommand::refreshMenu() {
    for (const Language& language : kLanguages)
        entry(language)->setEnabled(!modules_.moduleName(language).isEmpty());
}

void LanguageCommand::choose(const Language& language, bool fromMenu) {
    const ModuleLoad load = modules_.load(language);
    if (load.outcome == ModuleLoad::Outcome::Refused) {
        // The language in force stays: a damaged module is never put in force, since it takes
        // the program down at its first translated text.
        if (steps_.log)
            steps_.log(
                QStringLiteral("modulo di lingua %1 rifiutato: %2").arg(load.module, load.reason));
        if (steps_.error)
            steps_.error(tr("Il modulo di lingua %1 è danneggiato e non è stato caricato.")
                             .arg(load.module));
    }
    if (load.loaded()) {
        // Every open window now receives its language change and sets its texts again.
        if (steps_.reloadScreen)
            steps_.reloadScreen();
        if (steps_.showCaption)
            steps_.showCaption();
        if (fromMenu && steps_.showTotals)
            steps_.showTotals();
        ticked_ = &language;
    }
    // Also after a switch that failed: an entry whose module has gone is disabled at once.
    refreshMenu();
    // A checkable entry ticks or unticks itself when chosen: the ticks are set again either way.
    showTicks();
    if (fromMenu && steps_.printSettings && steps_.printSettingsPath) {
        const QString problem =
            writePrintSettings(steps_.printSettingsPath(), steps_.printSettings());
        if (!problem.isEmpty() && steps_.error)
            steps_.error(tr("Impostazioni di stampa non salvate: %1").arg(problem));
    }
}

void LanguageCommand::startUp() {
    refreshMenu();
    for (const Language& language : kLanguages) {
        if (entry(language)->isChecked()) {
            ticked_ = &language;
            choose(language, false);
            return;
        }
    }
}

void LanguageCommand::settingsApplied(const MachineSettings&) {
    if (ticked_)
        showTicks();
}

void LanguageCommand::showTicks() {
    for (const Language& language : kLanguages)
        entry(language)->setChecked(ticked_ == &language);
}
