#include "HelpCommand.h"

#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>

namespace {

// The Italian manual is the program's own and keeps the old help file's name.
QString pageName(const Language* language) {
    if (!language || QLatin1String(language->code) == QLatin1String("it"))
        return QStringLiteral("Orv.html");
    return QStringLiteral("Orv_%1.html").arg(QLatin1String(language->qtLocale).left(2));
}

} // namespace

HelpCommand::HelpCommand(QString helpFolder, std::function<const Language*()> currentLanguage,
                         std::function<void(const QString&)> error, QObject* parent)
    : QObject(parent)
    , folder_(std::move(helpFolder))
    , currentLanguage_(std::move(currentLanguage))
    , error_(std::move(error))
    , open_([](const QUrl& page) { return QDesktopServices::openUrl(page); }) {
    setObjectName(QStringLiteral("HelpCommand"));
}

QString HelpCommand::page() const {
    const QDir folder(folder_);
    const QString own = pageName(currentLanguage_ ? currentLanguage_() : nullptr);
    // An operator who chose a language without a page reads English sooner than Italian; the
    // Italian page is the last resort, as it is the one every installation has.
    QStringList names{own, QStringLiteral("Orv_en.html"), QStringLiteral("Orv.html")};
    names.removeDuplicates();
    for (const QString& name : names) {
        if (QFileInfo(folder, name).isFile())
            return folder.absoluteFilePath(name);
    }
    return {};
}

void HelpCommand::openHelp() {
    const QString file = page();
    if (file.isEmpty()) {
        const Language* language = currentLanguage_ ? currentLanguage_() : nullptr;
        error_(tr("Manuale non trovato: %1").arg(QDir(folder_).filePath(pageName(language))));
        return;
    }
    if (!open_(QUrl::fromLocalFile(file)))
        error_(tr("Nessun programma per aprire il manuale %1").arg(file));
}
