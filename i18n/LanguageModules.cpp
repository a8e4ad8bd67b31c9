/*
 * Puts language modules in force for the application. The constructor fixes the modules folder and
 * Qt's translations folder. moduleName finds kl2.<extension> or its two-letter fallback. load
 * reads the module whole, checks it with moduleDamage and builds a translator on those bytes, and
 * only then swaps it and Qt's translator of the language in. replaceTranslator is the one place
 * that removes and installs, so the destructor uses it to uninstall both.
 */
#include "LanguageModules.h"

#include "ModuleCheck.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QTranslator>

namespace {

void replaceTranslator(std::unique_ptr<QTranslator>& installed, std::unique_ptr<QTranslator> next) {
    // The old translator leaves the application before the move below deletes it.
    if (installed)
        QCoreApplication::removeTranslator(installed.get());
    installed = std::move(next);
    if (installed)
        QCoreApplication::installTranslator(installed.get());
}

} // namespace

LanguageModules::LanguageModules(QString modulesFolder, QString qtFolder)
    : folder_(std::move(modulesFolder))
    , qtFolder_(qtFolder.isEmpty() ? QLibraryInfo::path(QLibraryInfo::TranslationsPath)
                                   : std::move(qtFolder)) {}

LanguageModules::~LanguageModules() {
    replaceTranslator(module_, nullptr);
    replaceTranslator(qt_, nullptr);
}

QString LanguageModules::moduleName(const Language& language) const {
    const QString extension = QLatin1String(language.extension);
    // The full extension goes first: "ENG" tries kl2.ENG, then kl2.EN.
    for (const QString& candidate : {extension, extension.left(2)}) {
        const QString name = QStringLiteral("kl2.") + candidate;
        if (QFileInfo(QDir(folder_), name).isFile())
            return name;
    }
    return {};
}

ModuleLoad LanguageModules::load(const Language& language) {
    const QString name = moduleName(language);
    // No module file gives the default ModuleLoad, Missing with no path, and nothing changes.
    if (name.isEmpty())
        return {};
    // Refused until every step passes; each early return leaves the language in force untouched.
    ModuleLoad outcome{ModuleLoad::Outcome::Refused, QDir(folder_).filePath(name), {}};
    QFile file(outcome.module);
    if (!file.open(QIODevice::ReadOnly)) {
        outcome.reason = file.errorString();
        return outcome;
    }
    QByteArray bytes = file.readAll();
    // A read error can leave the bytes short, which would hand a truncated module to the check.
    if (file.error() != QFileDevice::NoError) {
        outcome.reason = file.errorString();
        return outcome;
    }
    outcome.reason = moduleDamage(bytes);
    if (!outcome.reason.isEmpty())
        return outcome;
    auto module = std::make_unique<QTranslator>();
    // The translator reads these bytes in place, so they are kept in moduleBytes_ below instead of
    // being freed.
    if (!module->load(reinterpret_cast<const uchar*>(bytes.constData()), int(bytes.size()),
                      folder_)) {
        outcome.reason = QStringLiteral("non caricato dalle traduzioni di Qt");
        return outcome;
    }
    auto qt = std::make_unique<QTranslator>();
    // Without Qt's translations of the language its dialog buttons stay in English.
    if (!qt->load(QStringLiteral("qtbase_") + QLatin1String(language.qtLocale), qtFolder_))
        qt.reset();
    replaceTranslator(qt_, std::move(qt));
    // The translator before is removed and gone before the bytes it read are let go.
    replaceTranslator(module_, std::move(module));
    moduleBytes_ = std::move(bytes);
    // Only the address is kept, so the Language passed must outlive this object, as kLanguages'
    // entries do.
    current_ = &language;
    outcome.outcome = ModuleLoad::Outcome::Loaded;
    return outcome;
}
