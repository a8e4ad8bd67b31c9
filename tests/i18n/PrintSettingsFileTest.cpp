/*
 * Checks how print settings reach an INI file. fontSetText turns the four style flags into a list,
 * writePrintSettings writes the print keys and the custom autorefresh key with CRLF endings, and
 * printSettingsPath picks which file to use. In an existing file only the keys being set change:
 * other lines keep their bytes and existing keys are rewritten where they stand. Missing keys are
 * added at the end of their section, or as a new section at the end of the file. An empty string
 * from writePrintSettings means success.
 */
#include "PrintSettingsFile.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

struct FontSetCase {
    const char* name;
    bool bold, italic, underline, strikeout;
    const char* text;
};

class FontSetText : public ::testing::TestWithParam<FontSetCase> {};

TEST_P(FontSetText, ListsTheStylesInTheirOrderWithAFinalDot) {
    const FontSetCase& c = GetParam();
    PrintSettings settings;
    settings.bold = c.bold;
    settings.italic = c.italic;
    settings.underline = c.underline;
    settings.strikeout = c.strikeout;
    EXPECT_EQ(fontSetText(settings).toStdString(), c.text);
}

// Bold is written bare and each later style is preceded by a comma, so a missing bold leaves a
// leading comma, as in ",fsItalic.". The dot always closes the list and stands alone when no style
// is set.
INSTANTIATE_TEST_SUITE_P(
    Styles, FontSetText,
    ::testing::Values(
        FontSetCase{"Plain", false, false, false, false, "."},
        FontSetCase{"Bold", true, false, false, false, "fsBold."},
        FontSetCase{"Italic", false, true, false, false, ",fsItalic."},
        FontSetCase{"BoldItalic", true, true, false, false, "fsBold,fsItalic."},
        FontSetCase{"UnderlineStrikeout", false, false, true, true, ",fsUnderline,fsStrikeout."},
        FontSetCase{"All", true, true, true, true, "fsBold,fsItalic,fsUnderline,fsStrikeout."}),
    [](const auto& info) { return std::string(info.param.name); });

QByteArray readAll(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void writeText(const QString& path, const QByteArray& text) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(text);
}

// Settings shared by the writing tests; autorefresh is the one key that goes to the custom
// section.
PrintSettings timesBoldItalic() {
    PrintSettings settings;
    settings.fontName = QStringLiteral("Times New Roman");
    settings.fontSize = 10;
    settings.bold = true;
    settings.italic = true;
    settings.autorefresh = 7;
    return settings;
}

TEST(PrintSettingsFile, NewFileHoldsTheExactKeysOfBothSections) {
    QTemporaryDir dir;
    // The settings store makes the settings folder when the program starts.
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("Quarvel")));
    const QString path = dir.filePath(QStringLiteral("Quarvel/kl2.ini"));
    ASSERT_EQ(writePrintSettings(path, timesBoldItalic()), QString());
    // With no file yet, print comes first, then custom, and the keys appear in the order
    // font_name, font_size, font_set.
    EXPECT_EQ(readAll(path), QByteArray("[print]\r\n"
                                        "font_name=Times New Roman\r\n"
                                        "font_size=10\r\n"
                                        "font_set=fsBold,fsItalic.\r\n"
                                        "[custom]\r\n"
                                        "autorefresh=7\r\n"));
}

TEST(PrintSettingsFile, RewriteKeepsOtherSectionsAndKeysInPlace) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("kl2l.ini"));
    writeText(path, "[custom]\r\nautorefresh=1\r\nother=x\r\n\r\n[mine]\r\nkeep=1\r\n"
                    "[PRINT]\r\nFont_Size=8\r\n");
    ASSERT_EQ(writePrintSettings(path, timesBoldItalic()), QString());
    // Headers match whatever their case: Font_Size under [PRINT] is replaced in place by
    // font_size=10, and font_name and font_set are added at the end of that section. autorefresh
    // changes in place, while other, the blank line and [mine] are kept.
    EXPECT_EQ(readAll(path), QByteArray("[custom]\r\nautorefresh=7\r\nother=x\r\n\r\n"
                                        "[mine]\r\nkeep=1\r\n"
                                        "[PRINT]\r\nfont_size=10\r\n"
                                        "font_name=Times New Roman\r\n"
                                        "font_set=fsBold,fsItalic.\r\n"));
}

struct HeaderCase {
    const char* name;
    const char* header;
};

class SectionWithoutName : public ::testing::TestWithParam<HeaderCase> {};

// A header without a name still ends the section before it: the keys of "print" go above it,
// where a reader of the file finds them, not among the keys of the nameless section.
TEST_P(SectionWithoutName, EndsThePrintSection) {
    const QByteArray header = GetParam().header;
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("kl2l.ini"));
    writeText(path, "[print]\r\nfont_name=Arial\r\n" + header + "\r\nother=1\r\n");
    ASSERT_EQ(writePrintSettings(path, timesBoldItalic()), QString());
    EXPECT_EQ(readAll(path), "[print]\r\nfont_name=Times New Roman\r\nfont_size=10\r\n"
                             "font_set=fsBold,fsItalic.\r\n" +
                                 header + "\r\nother=1\r\n[custom]\r\nautorefresh=7\r\n");
}

INSTANTIATE_TEST_SUITE_P(Headers, SectionWithoutName,
                         ::testing::Values(HeaderCase{"Empty", "[]"}, HeaderCase{"Blank", "[ ]"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(PrintSettingsFile, OtherLinesKeepTheirBytesInTheOldPcsCodePage) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("kl2l.ini"));
    // "Società" and "Prix 5 €" as the old PC wrote them, in Windows-1252.
    const QByteArray theirs("[mine]\r\ntitle=Societ\xE0\r\nprice=Prix 5 \x80\r\n");
    writeText(path, theirs + "[print]\r\nfont_size=8\r\n");
    PrintSettings settings = timesBoldItalic();
    // The keys set here are written in UTF-8, as ever.
    settings.fontName = QStringLiteral("Times Nouvelle \u00C9");
    ASSERT_EQ(writePrintSettings(path, settings), QString());
    // Only the font_size line is replaced; the Windows-1252 bytes before it stay as they were, and
    // the new É is written as its UTF-8 bytes.
    EXPECT_EQ(readAll(path), theirs + "[print]\r\nfont_size=10\r\n"
                                      "font_name=Times Nouvelle \xC3\x89\r\n"
                                      "font_set=fsBold,fsItalic.\r\n"
                                      "[custom]\r\nautorefresh=7\r\n");
}

TEST(PrintSettingsFile, LocalFileOfAnyCaseInTheWorkingFolderWins) {
    QTemporaryDir working;
    const QString settingsFolder = QStringLiteral("/settings/Quarvel");
    // With no local file, the settings folder's kl2.ini is used; a Kl2l.ini in the working folder
    // then wins and keeps its own case in the path.
    EXPECT_EQ(printSettingsPath(working.path(), settingsFolder),
              settingsFolder + QStringLiteral("/kl2.ini"));
    writeText(working.filePath(QStringLiteral("Kl2l.ini")), "");
    EXPECT_EQ(printSettingsPath(working.path(), settingsFolder),
              working.filePath(QStringLiteral("Kl2l.ini")));
}

TEST(PrintSettingsFile, UnwritableFolderIsReported) {
    QTemporaryDir dir;
    writeText(dir.filePath(QStringLiteral("file")), "");
    // A folder path that runs through a regular file cannot hold the settings file, so an error
    // text comes back.
    EXPECT_FALSE(writePrintSettings(dir.filePath(QStringLiteral("file/kl2.ini")), {}).isEmpty());
}

} // namespace
