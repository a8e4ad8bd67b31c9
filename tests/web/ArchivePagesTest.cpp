#include "HeadlessBrowser.h"
#include "WebServerFixture.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QRegularExpression>
#include <gtest/gtest.h>

namespace {

// A producer's name and a barcode that a page writing archive text as markup would run.
const QString kHostileName = QStringLiteral("<img src=x onerror=\"document.title='name'\">");
const QString kHostileBarcode = QStringLiteral("<img src=x>"); // within the column's 18

QString js(const QString& text) {
    return HeadlessBrowser::literal(text);
}

// What the page shows under each data-key inside the element: {key: text shown}.
QString shownUnder(const QString& selector) {
    return QStringLiteral("Object.fromEntries([...document.querySelectorAll(%1)]"
                          ".map(e => [e.dataset.key, e.textContent]))")
        .arg(js(selector + QStringLiteral(" [data-key]")));
}

// The texts of the elements, joined by commas.
QString textsOf(const QString& selector) {
    return QStringLiteral("[...document.querySelectorAll(%1)].map(e => e.textContent).join()")
        .arg(js(selector));
}

// The period typed into the page's date inputs, as a user's change of them is seen.
QString choosePeriod(const QString& from, const QString& to) {
    return QStringLiteral("document.getElementById('from').value = %1;"
                          "document.getElementById('to').value = %2;"
                          "document.getElementById('to').dispatchEvent("
                          "new Event('change', {bubbles: true})); true")
        .arg(js(from), js(to));
}

QString numbersOf(const QJsonArray& notes) {
    QStringList numbers;
    for (const QJsonValue note : notes)
        numbers << QString::number(note[QLatin1String("num")].toInt());
    return numbers.join(u',');
}

// Every weight and share of the answer (`tot…`, `totale…`, `perc…`, `Percq1`) against what the
// Italian page shows for its key: whole grams grouped by "." and shares with a decimal comma.
// The number of values compared.
int expectWeightsAndSharesShown(const QJsonObject& answer, const QJsonObject& shown) {
    static const QRegularExpression shownKey(QStringLiteral("^(tot|perc|Perc)"));
    int compared = 0;
    for (auto value = answer.begin(); value != answer.end(); ++value) {
        if (!shownKey.match(value.key()).hasMatch())
            continue;
        ++compared;
        const QString text = shown[value.key()].toString();
        EXPECT_TRUE(shown.contains(value.key())) << value.key().toStdString();
        if (value.key().startsWith(QLatin1String("perc"), Qt::CaseInsensitive))
            EXPECT_NEAR(QString(text).replace(u',', u'.').toDouble(), value->toDouble(), 0.005)
                << value.key().toStdString() << " shown as " << text.toStdString();
        else
            EXPECT_EQ(QString(text).remove(u'.').toLongLong(), value->toInteger())
                << value.key().toStdString() << " shown as " << text.toStdString();
    }
    return compared;
}

TEST(ArchivePages, ShowWhatTheApiAnswersAndArchiveTextAsText) {
    if (!HeadlessBrowser::installed())
        GTEST_SKIP() << "chromium is not installed";
    ServedArchive archive(DatabaseEngine::Sqlite);
    ASSERT_TRUE(archive.fill());
    StoredNote hostile = archivedNote(4);
    hostile.num = kArchivedNotes + 1;
    hostile.produttore = QStringLiteral("40");
    hostile.codicebarre = kHostileBarcode;
    ASSERT_TRUE(archive.writer().storeRow(TableId::Produttori, QStringLiteral("40"),
                                          {{"num", 40}, {"descrizione", kHostileName}}));
    ASSERT_TRUE(archive.writer().storeNote(hostile));
    const quint16 port = archive.serve();
    ASSERT_NE(port, 0);
    const QString site = QStringLiteral("http://127.0.0.1:%1").arg(port);
    HeadlessBrowser browser;
    ASSERT_TRUE(browser.problem().isEmpty()) << browser.problem().toStdString();

    // The notes page lists the notes of the period chosen, as the API does.
    ASSERT_TRUE(browser.open(site + QStringLiteral("/notes?lang=it")))
        << browser.problem().toStdString();
    ASSERT_TRUE(browser.waitFor(QStringLiteral("document.getElementById('producer').length > 1")));
    const QJsonArray twoDays =
        httpGet(port, "/api/v1/notes?from=2026-12-10&to=2026-12-11").json().array();
    ASSERT_EQ(twoDays.size(), 3);
    browser.evaluate(choosePeriod(QStringLiteral("2026-12-10"), QStringLiteral("2026-12-11")));
    const QString listed = textsOf(QStringLiteral("#note-list [data-key=num]"));
    EXPECT_TRUE(browser.waitFor(listed + QStringLiteral(" === ") + js(numbersOf(twoDays))))
        << browser.evaluate(listed).toString().toStdString();

    // A note opened from the list shows its 60 totals, Q5, shares and lot data as the API has them.
    browser.evaluate(
        QStringLiteral("document.querySelector('#note-list a[href=\"#note=2\"]').click()"));
    ASSERT_TRUE(browser.waitFor(
        QStringLiteral("!!document.querySelector('#note-body [data-key=tot15q4]')")));
    const QJsonObject note = httpGet(port, "/api/v1/notes/2").json().object();
    const QJsonObject noteShown = browser.evaluate(shownUnder(QStringLiteral("#note"))).toObject();
    EXPECT_EQ(expectWeightsAndSharesShown(note, noteShown), 4 * 15 * 2 + 4 * 2 + 2 + 2);
    for (const char* key : {"bolla", "codicebarre", "note", "producerName", "programDescription"})
        EXPECT_EQ(noteShown[QLatin1String(key)].toString(), note[QLatin1String(key)].toString())
            << key;

    // Its link fetches its PDF, and the list's link the export file of the period chosen.
    const QString fetched =
        QStringLiteral("fetch(document.getElementById(%1).href)"
                       ".then(r => r.status + ' ' + r.headers.get('Content-Type'))");
    EXPECT_EQ(browser.evaluate(fetched.arg(js(QStringLiteral("pdf-link")))).toString(),
              "200 application/pdf");
    EXPECT_EQ(browser.evaluate(fetched.arg(js(QStringLiteral("export-link")))).toString(),
              "200 text/plain; charset=windows-1252");
    EXPECT_TRUE(
        browser
            .evaluate(QStringLiteral("document.getElementById('export-link').href"
                                     ".endsWith('/api/v1/export?from=2026-12-10&to=2026-12-11')"))
            .toBool());

    // A producer's name and a barcode holding markup are shown as the text they are.
    browser.evaluate(
        QStringLiteral("location.hash = ''; document.getElementById('producer').value = '40';") +
        choosePeriod(QStringLiteral("2026-12-01"), QStringLiteral("2026-12-31")));
    ASSERT_TRUE(browser.waitFor(listed + QStringLiteral(" === '5'")));
    EXPECT_EQ(browser.evaluate(textsOf(QStringLiteral("#note-list td.text"))).toString(),
              kHostileName);
    EXPECT_EQ(
        browser.evaluate(textsOf(QStringLiteral("#note-list [data-key=codicebarre]"))).toString(),
        kHostileBarcode);
    EXPECT_EQ(
        browser
            .evaluate(QStringLiteral("document.querySelectorAll('main img, main script').length"))
            .toInt(-1),
        0);

    // A producer's statement over a period shows the API's sums and shares, and its notes.
    ASSERT_TRUE(browser.open(site + QStringLiteral("/producers?lang=it#producer=7")))
        << browser.problem().toStdString();
    ASSERT_TRUE(browser.waitFor(
        QStringLiteral("!!document.querySelector('#statement-body [data-key=tot1q1]')")));
    const QJsonObject statement =
        httpGet(port, "/api/v1/producers/7/statement?from=2026-12-11&to=2026-12-12")
            .json()
            .object();
    ASSERT_EQ(statement[QLatin1String("noteCount")].toInt(), 2);
    browser.evaluate(choosePeriod(QStringLiteral("2026-12-11"), QStringLiteral("2026-12-12")));
    const QString statementNotes = textsOf(QStringLiteral("#statement-notes [data-key=num]"));
    ASSERT_TRUE(browser.waitFor(statementNotes + QStringLiteral(" === ") +
                                js(numbersOf(statement[QLatin1String("notes")].toArray()))))
        << browser.evaluate(statementNotes).toString().toStdString();
    const QJsonObject sums =
        browser.evaluate(shownUnder(QStringLiteral("#statement-body"))).toObject();
    EXPECT_EQ(expectWeightsAndSharesShown(statement, sums), 4 * 15 * 2 + 4 * 2 + 2 + 2);
    EXPECT_EQ(
        browser.evaluate(textsOf(QStringLiteral("#statement [data-key=noteCount]"))).toString(),
        "2");

    // On a phone's screen the page does not scroll sideways: the totals scroll in their own box,
    // the chart takes the new width.
    ASSERT_TRUE(browser.setScreen(360, 740, true)) << browser.problem().toStdString();
    EXPECT_TRUE(browser.waitFor(HeadlessBrowser::chartsFitTheirBoxes()));
    EXPECT_LE(browser.evaluate(QStringLiteral("document.documentElement.scrollWidth")).toInt(),
              360);

    // The producers' list shows the hostile name as text too.
    browser.evaluate(QStringLiteral("location.hash = ''"));
    EXPECT_TRUE(browser.waitFor(textsOf(QStringLiteral("#producer-list [data-key=descrizione]")) +
                                QStringLiteral(".includes(") + js(kHostileName) + u')'));
    EXPECT_EQ(
        browser.evaluate(QStringLiteral("document.querySelectorAll('main img').length")).toInt(-1),
        0);
}

} // namespace
