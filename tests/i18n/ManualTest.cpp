/*
 * Checks the HTML manual in the build's help folder. For every language, HelpCommand must open a
 * page whose lang attribute matches that language. Every href and src must lead to a file that
 * exists and, when it names an anchor, to an id inside that file. Every picture needs alt text,
 * and no stray ampersand may show. Each page must carry the same ids and pictures, in the same
 * order, as the Italian Orv.html.
 */
#include "HelpCommand.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSet>
#include <gtest/gtest.h>

// The manual as the build lays it out beside the program: a page for every language, links and
// pictures that are all there.
namespace {

const QString kFolder = QStringLiteral(ORV_MODULES_DIR "/help");

QString pageText(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(file.readAll());
}

QStringList captures(const QString& text, const QString& pattern) {
    QStringList found;
    auto matches = QRegularExpression(pattern).globalMatch(text);
    while (matches.hasNext())
        found << matches.next().captured(1);
    return found;
}

QStringList ids(const QString& text) {
    // The leading whitespace keeps attributes that merely end in id, such as data-id, out of the
    // list.
    return captures(text, QStringLiteral(R"re(\sid="([^"]*)")re"));
}

QStringList pages() {
    return QDir(kFolder).entryList({QStringLiteral("*.html")}, QDir::Files, QDir::Name);
}

TEST(Manual, EveryLanguageOpensAPageInThatLanguage) {
    for (const Language& language : kLanguages) {
        SCOPED_TRACE(language.entry);
        HelpCommand help(
            kFolder, [&language] { return &language; }, [](const QString&) {});
        const QString text = pageText(help.page());
        // The lang wanted is the locale's first two letters: "de_DE" would give "de".
        const QString wanted = QLatin1String(language.qtLocale).left(2);
        EXPECT_TRUE(text.contains(QStringLiteral("<html lang=\"%1\">").arg(wanted)))
            << "no page of its own (the English one stands in)";
    }
}

TEST(Manual, LinksAndPicturesLeadToWhatIsThere) {
    ASSERT_FALSE(pages().isEmpty()) << kFolder.toStdString();
    for (const QString& page : pages()) {
        SCOPED_TRACE(page.toStdString());
        const QString text = pageText(QDir(kFolder).filePath(page));
        ASSERT_FALSE(text.isEmpty());
        const QStringList targets = captures(text, QStringLiteral(R"re((?:href|src)="([^"]*)")re"));
        for (const QString& target : targets) {
            SCOPED_TRACE(target.toStdString());
            const qsizetype hash = target.indexOf(QLatin1Char('#'));
            const QString file = hash < 0 ? target : target.left(hash);
            const QString anchor = hash < 0 ? QString() : target.mid(hash + 1);
            // A target such as "Orv.html#menu" names the file Orv.html and the anchor menu;
            // "#menu" alone has no file and points into this page.
            const QString path = QDir(kFolder).filePath(file.isEmpty() ? page : file);
            ASSERT_TRUE(QFileInfo(path).isFile()) << "no such file";
            if (!anchor.isEmpty()) {
                EXPECT_TRUE(ids(pageText(path)).contains(anchor)) << "no such anchor";
            }
        }
        // Each img tag must carry a non-empty alt attribute.
        for (const QString& picture : captures(text, QStringLiteral(R"((<img[^>]*>))"))) {
            EXPECT_TRUE(picture.contains(QRegularExpression(QStringLiteral(R"re(alt="[^"]+")re"))))
                << picture.toStdString();
        }
        // A menu's accelerator has no place in the text: "&amp;Fine" reads "&Fine" in the browser.
        const QRegularExpression stray(QStringLiteral(R"(&amp;\w|&(?!\w+;|#\d+;))"));
        EXPECT_FALSE(text.contains(stray)) << stray.match(text).captured(0).toStdString() << " at "
                                           << stray.match(text).capturedStart();
    }
}

// The same chapters and pictures in every language, so that no page lags behind the others.
TEST(Manual, EveryPageHasTheChaptersAndPicturesOfTheItalianOne) {
    const QString italian = pageText(QDir(kFolder).filePath(QStringLiteral("Orv.html")));
    ASSERT_FALSE(italian.isEmpty());
    const QString pictures = QStringLiteral(R"re(<img[^>]*src="([^"]*)")re");
    for (const QString& page : pages()) {
        SCOPED_TRACE(page.toStdString());
        const QString text = pageText(QDir(kFolder).filePath(page));
        // QStringList equality is ordered, so the chapters must also come in the Italian order.
        EXPECT_EQ(ids(text), ids(italian));
        EXPECT_EQ(captures(text, pictures), captures(italian, pictures));
    }
}

} // namespace
