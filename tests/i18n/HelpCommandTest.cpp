/*
 * Checks which manual page HelpCommand opens for the current language: the language's own page,
 * else Orv_en.html, else Orv.html. When none of these exists, it reports one error naming the page
 * the language asked for. Each case creates the pages in a temporary folder, then hands
 * HelpCommand a language getter, an error collector and an opener that records the local path and
 * reports success. Finally it calls openHelp once.
 */
#include "HelpCommand.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

struct HelpCase {
    const char* name;
    const char* language; // langinterface code; empty: none loaded yet (start-up, Italian)
    QStringList pages;    // the manual's pages installed
    const char* opened;   // empty: none
};

void PrintTo(const HelpCase& c, std::ostream* out) {
    *out << c.name;
}

class HelpPage : public testing::TestWithParam<HelpCase> {};

TEST_P(HelpPage, LanguagePageElseEnglishElseItalian) {
    const HelpCase& c = GetParam();
    QTemporaryDir folder;
    // Pages are created empty; each case needs only that the file exists.
    for (const QString& page : c.pages) {
        QFile file(folder.filePath(page));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }
    // An empty code gives a null language, which the cases expect to behave as Italian.
    const Language* language = *c.language ? languageOfCode(QLatin1String(c.language))
                                           : static_cast<const Language*>(nullptr);
    QStringList errors;
    HelpCommand help(
        folder.path(), [language] { return language; },
        [&errors](const QString& message) { errors << message; });
    QStringList opened;
    help.setOpener([&opened](const QUrl& page) {
        opened << page.toLocalFile();
        return true;
    });

    help.openHelp();
    if (*c.opened) {
        ASSERT_EQ(opened.size(), 1) << errors.join(QLatin1Char('\n')).toStdString();
        EXPECT_EQ(opened.front(), folder.filePath(QLatin1String(c.opened)));
        EXPECT_TRUE(errors.isEmpty());
    } else {
        EXPECT_TRUE(opened.isEmpty());
        // Language "el" is the only one used here, so the error must end with its page's name.
        ASSERT_EQ(errors.size(), 1);
        EXPECT_TRUE(errors.front().endsWith(QStringLiteral("/Orv_el.html")))
            << "names the page the language asked for: " << errors.front().toStdString();
    }
}

// Every page installed, so each language finds its own page.
const QStringList kAll{"Orv.html",    "Orv_es.html", "Orv_pt.html", "Orv_en.html",
                       "Orv_fr.html", "Orv_de.html", "Orv_el.html"};

INSTANTIATE_TEST_SUITE_P(
    Languages, HelpPage,
    testing::Values(
        HelpCase{"ItalianOpensOrv", "it", kAll, "Orv.html"},
        HelpCase{"NoLanguageLoadedYetIsItalian", "", kAll, "Orv.html"},
        HelpCase{"EnglishOpensItsPage", "uk", kAll, "Orv_en.html"},
        HelpCase{"GermanOpensItsPage", "de", kAll, "Orv_de.html"},
        // Qt's locale for Portuguese is pt_BR: the page is still Orv_pt.html.
        HelpCase{"PortugueseOpensItsPage", "pt", kAll, "Orv_pt.html"},
        HelpCase{"GreekWithoutItsPageOpensEnglish",
                 "el",
                 {"Orv.html", "Orv_en.html", "Orv_de.html"},
                 "Orv_en.html"},
        HelpCase{"ItalianWithoutItsPageOpensEnglish", "it", {"Orv_en.html"}, "Orv_en.html"},
        HelpCase{"NeitherItsPageNorEnglishOpensItalian", "el", {"Orv.html"}, "Orv.html"},
        HelpCase{"NoPageAtAllIsToldByTheLanguagesPage", "el", {}, ""}),
    [](const testing::TestParamInfo<HelpCase>& info) { return std::string(info.param.name); });

} // namespace
