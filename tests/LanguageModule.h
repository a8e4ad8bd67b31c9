#pragma once

#include <QCoreApplication>
#include <QTranslator>

#include <gtest/gtest.h>

// Puts the built language module kl2.<EXT> ("ENG", "DEU" …) in force for the life of the object,
// as the language command does, so that every open window receives its language change.
class InstalledLanguageModule {
public:
    explicit InstalledLanguageModule(const QString& extension) {
        loaded_ = translator_.load(QStringLiteral("kl2.") + extension,
                                   QStringLiteral(ORV_MODULES_DIR), QString(), QString());
        EXPECT_TRUE(loaded_) << "no module kl2." << extension.toStdString() << " in "
                             << ORV_MODULES_DIR;
        if (loaded_)
            QCoreApplication::installTranslator(&translator_);
    }
    ~InstalledLanguageModule() {
        if (loaded_)
            QCoreApplication::removeTranslator(&translator_);
    }
    InstalledLanguageModule(const InstalledLanguageModule&) = delete;
    InstalledLanguageModule& operator=(const InstalledLanguageModule&) = delete;

private:
    QTranslator translator_;
    bool loaded_ = false;
};
