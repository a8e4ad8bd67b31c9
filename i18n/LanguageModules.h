#pragma once

#include "Languages.h"

#include <QString>
#include <memory>

class QTranslator;

// The language modules kl2.<EXT> in one folder (beside the program) and the language in force.
// Loading a module installs it, with Qt's own translations of the same language, in place of
// the one before; every open window then receives its language change.
class LanguageModules {
public:
    // Modules in modulesFolder; Qt's translations in qtFolder (Qt's own folder when empty).
    explicit LanguageModules(QString modulesFolder, QString qtFolder = {});
    ~LanguageModules();
    LanguageModules(const LanguageModules&) = delete;
    LanguageModules& operator=(const LanguageModules&) = delete;

    const QString& folder() const { return folder_; }
    void setFolder(const QString& folder) { folder_ = folder; }

    // The name of the module that would load for the language ("kl2.ENG", else "kl2.EN"); empty
    // when neither file is there.
    QString moduleName(const Language& language) const;
    // Puts the language's module in force. False, with nothing changed, when it has no module or
    // the module does not load.
    bool load(const Language& language);
    // The language last loaded; none before the first load.
    const Language* current() const { return current_; }

private:
    QString folder_;
    QString qtFolder_;
    std::unique_ptr<QTranslator> module_;
    std::unique_ptr<QTranslator> qt_;
    const Language* current_ = nullptr;
};
