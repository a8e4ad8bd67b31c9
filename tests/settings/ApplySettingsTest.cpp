/*
 * Checks how stored settings become a MachineSettings, its install string and a printer font.
 * applySettings loads from a store, completes the install string and hands the result to each
 * listener registered in a SettingsListeners, even when loading reports an error. saveSettings
 * rebuilds the string after a change. The printer font comes from a name, a size text and a style
 * list.
 */
#include "ApplySettings.h"
#include "InstallString.h"
#include "MachineSettings.h"
#include "PrinterFont.h"
#include "SettingsTestSupport.h"

#include <gtest/gtest.h>

namespace {

// Keeps the install string of each call, so a test sees both how many calls a listener got and
// what each one carried.
struct RecordingListener : SettingsListener {
    QStringList installStrings;
    void settingsApplied(const MachineSettings& settings) override {
        installStrings << settings.installString;
    }
};

// The cases expect position to matter: bold only as the first item, italic only as the second, and
// a list without its closing dot, as "fsBold", sets neither.
TEST(PrinterFont, StyleListsGiveBoldAndItalic) {
    const struct {
        const char* list;
        bool bold;
        bool italic;
    } cases[] = {
        {"fsBold,fsItalic.", true, true},
        {"fsBold.", true, false},
        {",fsItalic.", false, true},
        {"fsBold,fsItalic,fsUnderline.", true, true},
        {"fsBold,fsUnderline,fsItalic.", true, false},
        {",fsUnderline.", false, false},
        {"fsItalic.", false, false},
        {"fsBold", false, false},
        {".", false, false},
        {"", false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.list);
        PrinterFont font;
        applyFontStyles(c.list, font);
        EXPECT_EQ(font.bold, c.bold);
        EXPECT_EQ(font.italic, c.italic);
    }
}

TEST(PrinterFont, TakesNameAndSizeAndReportsABadSize) {
    MachineSettings s;
    s.prn_font_name = "Courier";
    s.prn_font_size = "11";
    s.prn_font_set = ",fsItalic.";
    QString error;
    EXPECT_EQ(printerFont(s, &error), (PrinterFont{"Courier", 11, false, true}));
    EXPECT_TRUE(error.isEmpty());

    // A size that is no plain integer falls back to 8 points, and the error quotes the text that
    // was refused.
    s.prn_font_size = "11pt";
    EXPECT_EQ(printerFont(s, &error).pointSize, 8);
    EXPECT_TRUE(error.contains("11pt")) << error.toStdString();
}

TEST(ApplySettings, LoadsCompletesTheInstallStringAndTellsEveryListener) {
    MemoryStore store;
    store.put("orv", "numtazze", SettingValue::fromText("120"));
    RecordingListener first;
    RecordingListener second;
    SettingsListeners listeners;
    listeners.add(&first);
    listeners.add(&second);
    // first is added twice, yet the expectations below want one call for it, so a repeated add is
    // kept once.
    listeners.add(&first);
    MachineSettings settings;

    ASSERT_TRUE(applySettings(settings, store, false, listeners).ok());
    EXPECT_EQ(settings.numtazze, 120);
    EXPECT_EQ(settings.installString.size(), 106);
    EXPECT_EQ(first.installStrings, QStringList{settings.installString});
    EXPECT_EQ(second.installStrings, QStringList{settings.installString});

    listeners.remove(&second);
    // With the flag true the listeners get installStringBase alone, without the tail the first
    // call added; second, once removed, gets nothing more.
    ASSERT_TRUE(applySettings(settings, store, true, listeners).ok());
    EXPECT_EQ(first.installStrings.last(), installStringBase(settings));
    EXPECT_EQ(second.installStrings.size(), 1);
}

TEST(ApplySettings, AFailedLoadStillReachesTheWindows) {
    MemoryStore store;
    store.put("orv", "numlinee", SettingValue::fromText("4"));
    store.put("orv", "numuscite", SettingValue::fromText("otto"));
    RecordingListener listener;
    SettingsListeners listeners;
    listeners.add(&listener);
    MachineSettings settings;
    const SettingsOutcome outcome = applySettings(settings, store, false, listeners);
    EXPECT_TRUE(outcome.error.contains("numuscite")) << outcome.error.toStdString();
    ASSERT_EQ(listener.installStrings.size(), 1);
    // numuscite fails, but the listener is still called once, with a string built from what did
    // load.
    EXPECT_TRUE(listener.installStrings[0].startsWith("408100"));
    EXPECT_TRUE(listener.installStrings[0].endsWith("L50"));
}

TEST(ApplySettings, ASaveKeepsTheTailOfAnAppliedInstallString) {
    TempFolder folder;
    MemoryStore store;
    MachineSettings settings;
    ASSERT_TRUE(applySettings(settings, store, false, SettingsListeners()).ok());
    // After a change the save rebuilds the string from the new values and keeps the applied tail,
    // here "L50".
    settings.kpeso[0] = 900;
    ASSERT_TRUE(saveSettings(settings, store, folder.dir.path()).ok());
    EXPECT_EQ(settings.installString, installStringBase(settings) + "L50");
}

} // namespace
