/*
 * Builds the JSON of page texts for a browser's preferred languages. texts() walks the wanted
 * two-letter codes and then the program's language, and takes the first that is Italian or has a
 * usable module. It translates every entry of sources() through that module's translator, falling
 * back to the Italian source text. translator() reads, checks and loads a module once per language
 * and caches the outcome in loaded_, a refusal included.
 */
#include "WebTexts.h"

#include "ModuleCheck.h"

#include <QDir>
#include <QFile>
#include <QJsonObject>
#include <QTranslator>

// Member order matters: bytes is declared first, so it is destroyed after translator, which reads
// the module straight from that buffer.
struct WebTexts::Module {
    QByteArray bytes; // what translator reads: it outlives it
    std::unique_ptr<QTranslator> translator;
};

namespace {

// The two letters a browser names the language by.
QString pageCode(const Language& language) {
    return QString::fromLatin1(language.qtLocale).left(2);
}

// The match ignores case, so EN and en find the same language; a code no language has gives null,
// which texts() skips.
const Language* languageOfPageCode(const QString& code) {
    for (const Language& language : kLanguages)
        if (code.compare(pageCode(language), Qt::CaseInsensitive) == 0)
            return &language;
    return nullptr;
}

// The first entry of kLanguages stands for the sources' own language, so it is shown without any
// module.
const Language& italian() {
    return kLanguages.front();
}

} // namespace

WebTexts::WebTexts(const QString& modulesFolder, QString programLanguage)
    : modules_(modulesFolder)
    , programLanguage_(std::move(programLanguage)) {}

WebTexts::~WebTexts() = default;

const std::vector<const char*>& WebTexts::sources() {
    // Built once, at the first call; each text is marked with the context "WebPages", the same as
    // kContext, so that translate() in texts() finds it under that context with the source as key.
    static const std::vector<const char*> texts = {
        QT_TRANSLATE_NOOP("WebPages", "Vista ufficio"),
        QT_TRANSLATE_NOOP("WebPages", "In diretta"),
        QT_TRANSLATE_NOOP("WebPages", "Bolle"),
        QT_TRANSLATE_NOOP("WebPages", "Produttori"),
        QT_TRANSLATE_NOOP("WebPages", "Stato macchina"),
        QT_TRANSLATE_NOOP("WebPages", "Programma"),
        QT_TRANSLATE_NOOP("WebPages", "Coppette al secondo"),
        QT_TRANSLATE_NOOP("WebPages", "Blocco alimentazione"),
        QT_TRANSLATE_NOOP("WebPages", "Allarme qualità"),
        QT_TRANSLATE_NOOP("WebPages", "Sì"),
        QT_TRANSLATE_NOOP("WebPages", "No"),
        QT_TRANSLATE_NOOP("WebPages", "Totali del lotto"),
        QT_TRANSLATE_NOOP("WebPages", "Totale generale"),
        QT_TRANSLATE_NOOP("WebPages", "Qualità"),
        QT_TRANSLATE_NOOP("WebPages", "Scarti"),
        QT_TRANSLATE_NOOP("WebPages", "Calibro"),
        QT_TRANSLATE_NOOP("WebPages", "Quota %"),
        QT_TRANSLATE_NOOP("WebPages", "Aggiornato alle"),
        QT_TRANSLATE_NOOP("WebPages", "Collegamento in corso…"),
        QT_TRANSLATE_NOOP("WebPages", "Collegamento perso: nuovo tentativo tra poco"),
        QT_TRANSLATE_NOOP("WebPages", "Nessuna lettura finora"),
        // The notes and producers pages.
        QT_TRANSLATE_NOOP("WebPages", "Dal"),
        QT_TRANSLATE_NOOP("WebPages", "Al"),
        QT_TRANSLATE_NOOP("WebPages", "Produttore"),
        QT_TRANSLATE_NOOP("WebPages", "Tutti i produttori"),
        QT_TRANSLATE_NOOP("WebPages", "Esporta il periodo"),
        QT_TRANSLATE_NOOP("WebPages", "Numero"),
        QT_TRANSLATE_NOOP("WebPages", "Data"),
        QT_TRANSLATE_NOOP("WebPages", "Bolla N."),
        QT_TRANSLATE_NOOP("WebPages", "Nome"),
        QT_TRANSLATE_NOOP("WebPages", "Codice a barre"),
        QT_TRANSLATE_NOOP("WebPages", "Totale partita kg"),
        QT_TRANSLATE_NOOP("WebPages", "Nessuna bolla nel periodo"),
        QT_TRANSLATE_NOOP("WebPages", "Torna all'elenco"),
        QT_TRANSLATE_NOOP("WebPages", "Scarica il PDF"),
        QT_TRANSLATE_NOOP("WebPages", "Bolla"),
        QT_TRANSLATE_NOOP("WebPages", "Descrizione"),
        QT_TRANSLATE_NOOP("WebPages", "Note"),
        QT_TRANSLATE_NOOP("WebPages", "Grammi"),
        QT_TRANSLATE_NOOP("WebPages", "Totale"),
        QT_TRANSLATE_NOOP("WebPages", "Lettura non riuscita"),
        QT_TRANSLATE_NOOP("WebPages", "Codice"),
        QT_TRANSLATE_NOOP("WebPages", "Bolle del periodo"),
    };
    return texts;
}

QJsonObject WebTexts::texts(const QStringList& wanted) {
    const Language* chosen = nullptr;
    const QTranslator* translator = nullptr;
    std::vector<const Language*> candidates;
    for (const QString& code : wanted)
        candidates.push_back(languageOfPageCode(code));
    // The program's language is tried after every wanted one, so a browser's choice wins when it
    // can be shown.
    candidates.push_back(languageOfCode(programLanguage_));
    for (const Language* language : candidates) {
        if (!language)
            continue;
        // Reaching Italian stops the search with no translator, so a wanted list whose first known
        // code is Italian's gives the sources even when a later language has a module.
        if (language == &italian()) {
            chosen = language;
            break;
        }
        // Each failed candidate leaves translator null, so a refused module just moves the search
        // on.
        if ((translator = this->translator(*language))) {
            chosen = language;
            break;
        }
    }
    if (!chosen)
        chosen = &italian();
    QJsonObject texts;
    for (const char* source : sources()) {
        // An empty translation, such as a text the module lacks, shows the Italian source, so a
        // partial module still fills every key.
        QString text = translator ? translator->translate(kContext, source) : QString();
        texts.insert(QString::fromUtf8(source), text.isEmpty() ? QString::fromUtf8(source) : text);
    }
    return {{QStringLiteral("lang"), pageCode(*chosen)}, {QStringLiteral("texts"), texts}};
}

const QTranslator* WebTexts::translator(const Language& language) {
    // Successes and refusals are both stored, so a missing or damaged module is tried once per
    // WebTexts, not on every request.
    auto found = loaded_.find(&language);
    if (found == loaded_.end()) {
        std::unique_ptr<Module> module;
        const QString name = modules_.moduleName(language);
        QFile file(QDir(modules_.folder()).filePath(name));
        // A module is kept only when its name is known, the file opens and reads without error,
        // moduleDamage() finds nothing and the translator loads from the bytes; otherwise module
        // stays null.
        if (!name.isEmpty() && file.open(QIODevice::ReadOnly)) {
            QByteArray bytes = file.readAll();
            auto translator = std::make_unique<QTranslator>();
            if (file.error() == QFileDevice::NoError && moduleDamage(bytes).isEmpty() &&
                translator->load(reinterpret_cast<const uchar*>(bytes.constData()),
                                 int(bytes.size()), modules_.folder()))
                module.reset(new Module{std::move(bytes), std::move(translator)});
        }
        found = loaded_.emplace(&language, std::move(module)).first;
    }
    return found->second ? found->second->translator.get() : nullptr;
}
