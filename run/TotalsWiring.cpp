/*
 * Creates the live totals for the window and plugs them into the run hooks, the "Totali" menu
 * entry and F1.
 */
#include "TotalsWiring.h"

#include "FunctionKeys.h"
#include "LiveTotals.h"
#include "MenuEntries.h"
#include "kl2main.h"

#include <QAction>

LiveTotals& wireTotals(TMain& window) {
    auto* totals = new LiveTotals(window);
    RunHooks& hooks = window.hooks();
    hooks.collectTotals = [totals] { return totals->collectTotals(); };
    hooks.showTotals = [totals] { totals->showTotals(); };

    QAction* entry = serveMenuEntry(
        window, "Totali", totals, [&window, totals] { window.startFlow(totals->collectTotals()); });
    // F1 triggers the menu entry, so key and menu take the same path.
    addFunctionKey(window, Qt::Key_F1, false, [entry] { entry->trigger(); });
    return *totals;
}
