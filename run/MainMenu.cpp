/*
 * Builds the main window's menu bar in display order. Each menu and entry gets an object name and
 * a caption source text translated under the MainMenu context. Most entries are created disabled,
 * and other code finds them by name through serveMenuEntry, which enables them and connects them.
 * The class keeps pointers to the few actions and menus it exposes or changes later. It also maps
 * between the settings' numbering of languages and the language entries, which appear in a
 * different order in the menu.
 */
#include "MainMenu.h"

#include "LanguageCodes.h"
#include "TranslatedTexts.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <array>

namespace {

// caption is the untranslated source text for the MainMenu context; name becomes the object name
// that wiring code searches for.
struct Entry {
    const char* caption;
    const char* name;
};

// Matches the context that QT_TR_NOOP uses inside MainMenu, so the marked texts and the lookups
// agree.
constexpr const char* kContext = "MainMenu";

// The action is created without text; its caption comes from setTranslatedText, given this context
// and the source text.
QAction* addEntry(QMenu* menu, const char* caption, const char* name) {
    QAction* action = menu->addAction(QString());
    action->setObjectName(QLatin1String(name));
    setTranslatedText(action, kContext, caption);
    return action;
}

QMenu* addSubmenu(QMenu* parent, const char* title, const char* name) {
    QMenu* menu = parent->addMenu(QString());
    menu->setObjectName(QLatin1String(name));
    setTranslatedText(menu, kContext, title);
    return menu;
}

// Entries whose commands belong to windows still to come: present, disabled until served.
void addPending(QMenu* menu, std::initializer_list<Entry> entries) {
    // Every entry starts disabled; serveMenuEntry enables it when a window takes it over.
    for (const Entry& entry : entries)
        addEntry(menu, entry.caption, entry.name)->setEnabled(false);
}

} // namespace

// The bar is the QObject parent, so this object lives as long as the menu bar. Menus appear in the
// order they are added below.
MainMenu::MainMenu(QMenuBar* bar)
    : QObject(bar)
    , bar_(bar) {
    QMenu* end = addMenu(QT_TR_NOOP("&Fine"), "MenuFine");
    quit_ = addEntry(end, QT_TR_NOOP("&Fine"), "Fine");

    work_ = addMenu(QT_TR_NOOP("&Lavorazione"), "MenuLavorazione");
    addPending(work_, {Entry{QT_TR_NOOP("Programma  (F2)"), "Programma"},
                       Entry{QT_TR_NOOP("&Dati   (F3)"), "DatiBolla"},
                       Entry{QT_TR_NOOP("&Modifica P/U  (F6)"), "ModificaPU"},
                       Entry{QT_TR_NOOP("&Stampa   (F7)"), "StampaTotali"},
                       Entry{QT_TR_NOOP("&Azzeramento   (F8)"), "Azzeramento"},
                       Entry{QT_TR_NOOP("&Fine Lavorazione (F9)"), "FineLavorazione"}});

    // Totali is an action placed directly on the bar, with no menu under it.
    QAction* totals = bar_->addAction(QString());
    totals->setObjectName(QStringLiteral("Totali"));
    setTranslatedText(totals, kContext, QT_TR_NOOP("&Totali"));
    totals->setEnabled(false);

    QMenu* programs = addMenu(QT_TR_NOOP("&Programmi"), "MenuProgrammi");
    addPending(programs, {Entry{QT_TR_NOOP("&Nuovo"), "NuovoProgramma"},
                          Entry{QT_TR_NOOP("&Modifica"), "ModificaProgramma"},
                          Entry{QT_TR_NOOP("Co&pia"), "CopiaProgramma"},
                          Entry{QT_TR_NOOP("&Cancella"), "CancellaProgramma"},
                          Entry{QT_TR_NOOP("&Stampa"), "StampaProgramma"},
                          Entry{QT_TR_NOOP("&Esporta…"), "ProgrammiEsporta"},
                          Entry{QT_TR_NOOP("&Importa…"), "ProgrammiImporta"}});

    QMenu* notes = addMenu(QT_TR_NOOP("Bolle"), "MenuBolle");
    addPending(notes, {Entry{QT_TR_NOOP("Nuova"), "NuovaBolla"},
                       Entry{QT_TR_NOOP("Modifica"), "ModificaBolla"},
                       Entry{QT_TR_NOOP("Cancella"), "CancellaBolla"},
                       Entry{QT_TR_NOOP("Stampa"), "StampaBolla"},
                       Entry{QT_TR_NOOP("esporta per Date"), "EsportaPerDate"},
                       Entry{QT_TR_NOOP("esporta giornaliero"), "EsportaGiornaliero"},
                       Entry{QT_TR_NOOP("Azzeramento Bolle"), "AzzeramentoBolle"},
                       Entry{QT_TR_NOOP("Opzioni Archivio"), "OpzioniArchivio"}});

    QMenu* producers = addMenu(QT_TR_NOOP("Produttori"), "MenuProduttori");
    addPending(producers, {Entry{QT_TR_NOOP("Modifica"), "ModificaProduttore"},
                           Entry{QT_TR_NOOP("Nuovo"), "NuovoProduttore"},
                           Entry{QT_TR_NOOP("Cancella"), "CancellaProduttore"},
                           Entry{QT_TR_NOOP("Stampa"), "StampaProduttori"}});
    // Separates the destructive AzzeraProduttori from the other producer entries.
    producers->addSeparator();
    addEntry(producers, QT_TR_NOOP("Azzera Produttori"), "AzzeraProduttori")->setEnabled(false);

    QMenu* service = addMenu(QT_TR_NOOP("&Servizio"), "MenuServizio");
    QMenu* installation = addSubmenu(service, QT_TR_NOOP("&Installazione"), "MenuInstallazione");
    addPending(installation, {Entry{QT_TR_NOOP("&Calibratrice"), "Calibratrice"},
                              Entry{QT_TR_NOOP("&Programma"), "ParametriProgramma"},
                              Entry{QT_TR_NOOP("&Salva su Penna USB"), "SalvaSuPenna"},
                              Entry{QT_TR_NOOP("&Ripristina da Penna USB"), "RipristinaDaPenna"}});

    assistance_ = addSubmenu(service, QT_TR_NOOP("&Assistenza"), "MenuAssistenza");
    addPending(assistance_, {Entry{QT_TR_NOOP("&Calibrazione"), "Calibrazione"},
                             Entry{QT_TR_NOOP("Controllo CE&LLE"), "ControlloCelle"},
                             Entry{QT_TR_NOOP("&Memorizzato"), "Memorizzato"},
                             Entry{QT_TR_NOOP("&Encoder"), "Encoder"},
                             Entry{QT_TR_NOOP("Co&ntrollo Tazze"), "ControlloTazze"},
                             Entry{QT_TR_NOOP("&Oscilloscopio"), "Oscilloscopio"},
                             Entry{QT_TR_NOOP("Ta&bella Tara"), "TabellaTara"},
                             Entry{QT_TR_NOOP("&Reset Centralina"), "ResetCentralina"}});
    // Looked up by name because addPending returns nothing. Renaming the entry would leave
    // tareTable_ null.
    tareTable_ = assistance_->findChild<QAction*>(QStringLiteral("TabellaTara"));
    QMenu* remote = addSubmenu(assistance_, QT_TR_NOOP("Co&ntrollo Remoto"), "MenuControlloRemoto");
    // Present but out of service: the whole submenu is disabled and its entries do nothing.
    for (const Entry& entry : {Entry{QT_TR_NOOP("&Settaggi"), "Settaggi"},
                               Entry{QT_TR_NOOP("&Connesione"), "Connesione"},
                               Entry{QT_TR_NOOP("&Disconnetti"), "Disconnetti"}})
        addEntry(remote, entry.caption, entry.name);
    remote->setEnabled(false);

    service->addSeparator();
    // Unlike the pending entries, these two keep QAction's default enabled state and are handed
    // out through their accessors.
    errorMap_ = addEntry(service, QT_TR_NOOP("Mappa errori Pellix"), "MappaErroriPellix");
    dischargeTimes_ = addEntry(service, QT_TR_NOOP("Aggiorna Tempi Scarti"), "AggiornaTempiScarti");

    QMenu* languages = addMenu(QT_TR_NOOP("&Lingua"), "MenuLingua");
    // Kept so that languageEntry can find the language entries by name.
    languages_ = languages;
    for (const Entry& entry :
         {Entry{QT_TR_NOOP("Italiano"), "Italiano"}, Entry{QT_TR_NOOP("Spagnolo"), "Spagnolo"},
          Entry{QT_TR_NOOP("Portoghese"), "Portoghese"}, Entry{QT_TR_NOOP("Inglese"), "Inglese"},
          Entry{QT_TR_NOOP("Francese"), "Francese"}, Entry{QT_TR_NOOP("Tedesco"), "Tedesco"},
          Entry{QT_TR_NOOP("Greco"), "Greco"}}) {
        QAction* language = addEntry(languages, entry.caption, entry.name);
        // The seven selectable languages are checkable but disabled here; tickLanguage sets their
        // ticks.
        language->setCheckable(true);
        language->setEnabled(false);
    }
    for (const Entry& entry :
         {Entry{QT_TR_NOOP("Cinese"), "Cinese"}, Entry{QT_TR_NOOP("Russo"), "Russo"},
          Entry{QT_TR_NOOP("Indiano"), "Indiano"}}) {
        // These three are hidden and not checkable. They are missing from languageEntry's table,
        // so no tick ever reaches them.
        QAction* language = addEntry(languages, entry.caption, entry.name);
        language->setEnabled(false);
        language->setVisible(false);
    }

    QMenu* help = addMenu(QT_TR_NOOP("&Aiuto"), "MenuAiuto");
    addPending(help, {Entry{QT_TR_NOOP("&Informazioni"), "Informazioni"},
                      Entry{QT_TR_NOOP("&Aiuto"), "Aiuto"}});
}

// languageMenuIndex turns the code into a settings index. An unknown code returns early and leaves
// every tick as it was. For index 1, "Inglese" is ticked and the other six are unticked.
void MainMenu::tickLanguage(const QString& code) {
    const std::optional<int> index = languageMenuIndex(code);
    if (!index)
        return;
    for (int i = 0; i < kLanguageCount; ++i)
        languageEntry(i)->setChecked(i == *index);
}

// Scans in settings order and returns the code of the first ticked entry, mapped back through
// languageCodeAt.
std::optional<QString> MainMenu::tickedLanguage() const {
    for (int i = 0; i < kLanguageCount; ++i) {
        if (languageEntry(i)->isChecked())
            return languageCodeAt(i);
    }
    return std::nullopt;
}

// index must lie in 0 to kLanguageCount - 1. Settings order differs from menu order: index 1 is
// "Inglese", although it is the fourth entry in the menu.
QAction* MainMenu::languageEntry(int index) const {
    // The entries in the order the settings number the languages.
    static constexpr std::array<const char*, kLanguageCount> kEntries = {
        "Italiano", "Inglese", "Spagnolo", "Portoghese", "Francese", "Tedesco", "Greco"};
    // Finds the action by object name among the children of the language menu.
    return languages_->findChild<QAction*>(QLatin1String(kEntries[std::size_t(index)]));
}

// Because machineMenusEnabled_ starts empty, the first call always applies the state.
void MainMenu::setMachineMenusEnabled(bool enabled) {
    // Asked at every tick: the four menus are set only when the state changes.
    if (machineMenusEnabled_ == enabled)
        return;
    machineMenusEnabled_ = enabled;
    work_->setEnabled(enabled);
    // The menu's own action is switched too; it is the bar item that opens the menu.
    work_->menuAction()->setEnabled(enabled);
    assistance_->setEnabled(enabled);
    // Same pair for the Assistenza submenu, whose menuAction is its entry inside Servizio.
    assistance_->menuAction()->setEnabled(enabled);
}

// Like addSubmenu, but the menu goes on the bar itself.
QMenu* MainMenu::addMenu(const char* title, const char* name) {
    QMenu* menu = bar_->addMenu(QString());
    menu->setObjectName(QLatin1String(name));
    setTranslatedText(menu, kContext, title);
    return menu;
}
