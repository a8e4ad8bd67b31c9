#pragma once

#include "LanguageModules.h"

#include <QByteArray>
#include <QJsonObject>
#include <QString>
#include <QStringList>
#include <map>
#include <memory>
#include <vector>

class QTranslator;

// The pages' texts: Italian source strings in a context of their own ("WebPages"), translated by
// the program's language modules kl2.<EXT>. Each module is read whole and checked, as the
// program does, into a translator of this thread's own that is never installed in the
// application: the operator's windows keep the operator's language whatever an office browser
// asks for. A module is read at its first use and kept.
class WebTexts {
public:
    static constexpr char kContext[] = "WebPages";

    // Modules in modulesFolder; programLanguage the langinterface code of the language in force.
    WebTexts(const QString& modulesFolder, QString programLanguage);
    ~WebTexts();
    WebTexts(const WebTexts&) = delete;
    WebTexts& operator=(const WebTexts&) = delete;

    // The texts of the first wanted language (its two letters, "en", "pt") that can be shown,
    // else of the program's language, else the Italian sources: {"lang": "en", "texts":
    // {"<Italian source>": "<its translation>", ...}}.
    QJsonObject texts(const QStringList& wanted);

    // Every source text a page may ask for.
    static const std::vector<const char*>& sources();

private:
    struct Module;
    // Nothing when the language has no module or its module is refused.
    const QTranslator* translator(const Language& language);

    LanguageModules modules_; // only to find a module's file by name: it never loads one here
    QString programLanguage_;
    std::map<const Language*, std::unique_ptr<Module>> loaded_;
};
