#include "SettingChanges.h"
#include "SettingsTestSupport.h"

#include <gtest/gtest.h>

// The record of what a save or a restore changed: old and new value per changed key, values that
// came or went, and the service password only as "changed", whatever its text.
TEST(SettingChanges, NamesEachChangedValueAndNeverThePassword) {
    MemoryStore before;
    before.put("orv", "kpeso1", SettingValue::fromText("1000"));
    before.put("orv", "numtazze", SettingValue::fromText("100"));
    before.put("orv", "password_inst", SettingValue::fromText("pbkdf2-sha256$1$old$old"));
    before.put("orv", "gone", SettingValue::fromText("x"));
    before.put("oxr", "langinterface", SettingValue::fromText("it"));
    MemoryStore after;
    after.put("orv", "kpeso1", SettingValue::fromText("1012"));
    after.put("orv", "numtazze", SettingValue::fromText("100"));
    after.put("orv", "password_inst", SettingValue::fromText("secret"));
    after.put("orv", "ncopie", SettingValue::fromInteger(2));
    after.put("oxr", "langinterface", SettingValue::fromText("de"));

    EXPECT_EQ(settingChanges(before.tree, after.tree),
              QStringList({"kpeso1: \"1000\" -> \"1012\"", "password_inst: changed",
                           "ncopie: (assente) -> \"2\"", "gone: \"x\" -> (assente)"}));
    EXPECT_TRUE(settingChanges(after.tree, after.tree).isEmpty());
}

// The web view's token is a secret as the password is: its hash, old or new, is never written out.
TEST(SettingChanges, TheWebTokenIsOnlySaidToHaveChanged) {
    MemoryStore before;
    MemoryStore after;
    after.put("orv", "webtoken", SettingValue::fromText("pbkdf2-sha256$first"));
    EXPECT_EQ(settingChanges(before.tree, after.tree), QStringList({"webtoken: changed"}));
    before = after;
    after.put("orv", "webtoken", SettingValue::fromText("pbkdf2-sha256$second"));
    EXPECT_EQ(settingChanges(before.tree, after.tree), QStringList({"webtoken: changed"}));
}
