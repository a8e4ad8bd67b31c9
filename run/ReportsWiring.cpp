#include "ReportsWiring.h"

#include "EventLog.h"
#include "FunctionKeys.h"
#include "LotNotePrint.h"
#include "MachineSettings.h"
#include "MenuEntries.h"
#include "NoteActions.h"
#include "OperatorBoxes.h"
#include "OutsideExchange.h"
#include "ProgramActions.h"
#include "SystemPrinter.h"
#include "kl2main.h"
#include "printboll.h"
#include "printprog.h"

#include <QAction>
#include <QCheckBox>
#include <QPointer>
#include <QStatusBar>

namespace {

constexpr int kStatusNoticeMs = 15000;

bool previewWanted(TMain& window) {
    const auto* preview = window.findChild<QCheckBox*>(QStringLiteral("CheckPreview"));
    return preview != nullptr && preview->isChecked();
}

// "&Stampa   (F7)": the totals are read again (which also rewrites the snapshot), then printed
// with the program in use.
QCoro::Task<> printRunningTotals(TMain& window, TPrint_boll& printing) {
    {
        const OutsideExchange hold(window.runState());
        co_await runHook(window.hooks().collectTotals);
    }
    if (!window.closing())
        printing.printRunTotals(window.runState().currentProgram, previewWanted(window));
}

// "&Programmi" > "&Stampa": a program of the list, after the system print dialog.
void printListedProgram(TMain& window, TPrint_boll& printing) {
    auto* programs = window.findChild<ProgramActions*>();
    const std::optional<ProgramEntry> entry =
        programs->chooseProgram(TMain::tr(" Stampa Programma "));
    if (!entry)
        return;
    const QString problem =
        TPrint_Prog(printing.printer())
            .printListed(window.data(), entry->code, previewWanted(window), &window);
    if (!problem.isEmpty())
        window.boxes().error(TMain::tr("Programma %1 non stampato: %2").arg(entry->code, problem));
}

// The note of a lot that has just ended: handed to the print server, or printed on this PC when
// the server did not say it printed it. Ends once the note is printed or could not be; what
// happened, when there is something to say, goes to the status bar and the event log.
QCoro::Task<> printEndedLot(TMain& window, TPrint_boll& printing, PrintServerClient& server,
                            StoredNote note, bool stored) {
    const MachineSettings& settings = machineSettings();
    const LotPrintChoice choice{settings.ncopie, previewWanted(window), settings.txremoto == 1};
    const QPointer<TMain> alive(&window);
    const LotNotePrinted printed = co_await printLotNote(printing, server, note, stored, choice);
    if (!alive || window.closing())
        co_return;
    const QString notice = lotNoteNotice(note.num, printed);
    if (notice.isEmpty())
        co_return;
    window.statusBar()->showMessage(notice, kStatusNoticeMs);
    logEvent(notice.toStdString() + "\r\n");
}

} // namespace

void wireReports(TMain& window) {
    OperatorBoxes& boxes = window.boxes();
    auto* printer = new SystemPrinter(&window);
    auto* printing = new TPrint_boll(window.data(), *printer,
                                     {[&boxes](const QString& text) { boxes.information(text); },
                                      [&boxes](const QString& text) { boxes.error(text); }},
                                     &window);
    printing->setPdfFolder([] { return machineSettings().dirpdf; });
    auto* server = new PrintServerClient(&window);

    RunHooks& hooks = window.hooks();
    hooks.printLotNote = [&window, printing, server](const StoredNote& note, bool stored) {
        return printEndedLot(window, *printing, *server, note, stored);
    };
    hooks.windowClosing = [server] { server->shutDown(); };

    QAction* totals = serveMenuEntry(window, "StampaTotali", printing, [&window, printing] {
        window.startFlow(printRunningTotals(window, *printing));
    });
    addFunctionKey(window, Qt::Key_F7, true, [totals] { totals->trigger(); });

    serveMenuEntry(window, "StampaBolla", printing, [&window, printing] {
        if (const auto chosen = window.findChild<NoteActions*>()->chooseNoteToPrint())
            printing->printNoteFromList(chosen->num, chosen->partita, previewWanted(window));
    });

    serveMenuEntry(window, "StampaProgramma", printing,
                   [&window, printing] { printListedProgram(window, *printing); });
}
