#pragma once

#include "Languages.h"

#include <QObject>
#include <QUrl>
#include <functional>

// "&Aiuto" > "&Aiuto": the operator's manual, help/Orv.html beside the program (or the manual's
// page in the language in force, help/Orv_<language>.html, when there is one), opened in the
// desktop's viewer.
class HelpCommand : public QObject {
    Q_OBJECT
public:
    using Opener = std::function<bool(const QUrl& page)>;

    HelpCommand(QString helpFolder, std::function<const Language*()> currentLanguage,
                std::function<void(const QString&)> error, QObject* parent = nullptr);

    // Tests look at the page instead of opening a viewer.
    void setOpener(Opener opener) { open_ = std::move(opener); }
    void setHelpFolder(const QString& folder) { folder_ = folder; }

    // The page to open; empty when the manual is not installed.
    QString page() const;
    void openHelp();

private:
    QString folder_;
    std::function<const Language*()> currentLanguage_;
    std::function<void(const QString&)> error_;
    Opener open_;
};
