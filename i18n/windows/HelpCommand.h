#pragma once

#include "Languages.h"

#include <QObject>
#include <QUrl>
#include <functional>

// "&Aiuto" > "&Aiuto": the operator's manual beside the program, opened in the desktop's viewer:
// help/Orv.html in Italian, help/Orv_<language>.html (Orv_en.html, Orv_de.html ...) in the other
// languages; a language without a page of its own gets the English one.
class HelpCommand : public QObject {
    Q_OBJECT
public:
    using Opener = std::function<bool(const QUrl& page)>;

    HelpCommand(QString helpFolder, std::function<const Language*()> currentLanguage,
                std::function<void(const QString&)> error, QObject* parent = nullptr);

    // Tests look at the page instead of opening a viewer.
    void setOpener(Opener opener) { open_ = std::move(opener); }
    void setHelpFolder(const QString& folder) { folder_ = folder; }

    // The page to open; empty when neither the language's page, the English nor the Italian one
    // is there.
    QString page() const;
    void openHelp();

private:
    QString folder_;
    std::function<const Language*()> currentLanguage_;
    std::function<void(const QString&)> error_;
    Opener open_;
};
