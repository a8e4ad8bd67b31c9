#include "ExportWiring.h"

#include "ExportCommands.h"
#include "OperatorBoxes.h"
#include "kl2main.h"

#include <QAction>

void wireExport(TMain& window) {
    OperatorBoxes& boxes = window.boxes();
    auto* commands = new ExportCommands(
        window.data(), [&boxes](const QString& error) { boxes.error(error); }, &window);
    const auto serve = [&](const char* entry, void (ExportCommands::*command)()) {
        QAction* action = window.findChild<QAction*>(QLatin1String(entry));
        action->setEnabled(true);
        QObject::connect(action, &QAction::triggered, commands, command);
    };
    serve("EsportaPerDate", &ExportCommands::exportfrom1Click);
    serve("EsportaGiornaliero", &ExportCommands::esportagiornaliero1Click);
    window.hooks().dailyExport = [commands] { commands->esportagiornaliero1Click(); };
}
