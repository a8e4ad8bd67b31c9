/*
 * Creates one export command object owned by the window and routes both export menu entries and
 * the quit-time daily export hook to it, with errors shown in the operator's boxes.
 */
#include "ExportWiring.h"

#include "ExportCommands.h"
#include "MenuEntries.h"
#include "OperatorBoxes.h"
#include "kl2main.h"

void wireExport(TMain& window) {
    OperatorBoxes& boxes = window.boxes();
    auto* commands = new ExportCommands(
        window.data(), [&boxes](const QString& error) { boxes.error(error); }, &window);
    serveMenuEntry(window, "EsportaPerDate", commands, &ExportCommands::exportfrom1Click);
    serveMenuEntry(window, "EsportaGiornaliero", commands,
                   &ExportCommands::esportagiornaliero1Click);
    window.hooks().dailyExport = [commands] { commands->esportagiornaliero1Click(); };
}
