#include "LanguageModules.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QTranslator>

namespace {

void replaceTranslator(std::unique_ptr<QTranslator>& installed, std::unique_ptr<QTranslator> next) {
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
    for (const QString& candidate : {extension, extension.left(2)}) {
        const QString name = QStringLiteral("kl2.") + candidate;
        if (QFileInfo(QDir(folder_), name).isFile())
            return name;
    }
    return {};
}

bool LanguageModules::load(const Language& language) {
    const QString name = moduleName(language);
    if (name.isEmpty())
        return false;
    auto module = std::make_unique<QTranslator>();
    // Empty search suffixes: the exact file or nothing, never a shorter name in its place.
    if (!module->load(name, folder_, QString(), QString()))
        return false;
    auto qt = std::make_unique<QTranslator>();
    // Without Qt's translations of the language its dialog buttons stay in English.
    if (!qt->load(QStringLiteral("qtbase_") + QLatin1String(language.qtLocale), qtFolder_))
        qt.reset();
    replaceTranslator(qt_, std::move(qt));
    replaceTranslator(module_, std::move(module));
    current_ = &language;
    return true;
}
