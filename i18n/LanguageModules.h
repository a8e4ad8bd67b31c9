#pragma once

#include "Languages.h"

#include <QByteArray>
#include <QString>
#include <memory>

class QTranslator;

// What a load did. A module that is there but damaged or unreadable is refused: the language
// in force stays (Italian, at start-up), and the reason names the file.
struct ModuleLoad {
    enum class Outcome { Loaded, Missing, Refused };
    Outcome outcome = Outcome::Missing;
    QString module; // the file's path, when there is one
    QString reason; // why it was refused (Italian, for the event log)

    bool loaded() const { return outcome == Outcome::Loaded; }
};

// The language modules kl2.<EXT> in one folder (beside the program) and the language in force.
// Loading a module installs it, with Qt's own translations of the same language, in place of
// the one before; every open window then receives its language change. A module is read whole
// and checked (moduleDamage) before it is installed, and the translator reads those bytes, not
// the file, which a technician may replace while the program runs.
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
    // Puts the language's module in force. Nothing changes when it has no module or its module
    // is refused.
    ModuleLoad load(const Language& language);
    // The language last loaded; none before the first load.
    const Language* current() const { return current_; }

private:
    QString folder_;
    QString qtFolder_;
    std::unique_ptr<QTranslator> module_;
    // The bytes module_ reads; they outlive it.
    QByteArray moduleBytes_;
    std::unique_ptr<QTranslator> qt_;
    const Language* current_ = nullptr;
};
