#include "HelpCommand.h"

#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>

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
    QStringList names;
    if (const Language* language = currentLanguage_ ? currentLanguage_() : nullptr)
        names << QStringLiteral("Orv_%1.html").arg(QLatin1String(language->qtLocale).left(2));
    names << QStringLiteral("Orv.html");
    for (const QString& name : names) {
        if (QFileInfo(folder, name).isFile())
            return folder.absoluteFilePath(name);
    }
    return {};
}

void HelpCommand::openHelp() {
    const QString file = page();
    if (file.isEmpty()) {
        error_(
            tr("Manuale non trovato: %1").arg(QDir(folder_).filePath(QStringLiteral("Orv.html"))));
        return;
    }
    if (!open_(QUrl::fromLocalFile(file)))
        error_(tr("Nessun programma per aprire il manuale %1").arg(file));
}
