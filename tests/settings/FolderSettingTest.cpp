/*
 * Checks that settingFolder turns a stored Windows folder into the same folder in slash form: the
 * drive letter goes and backslashes become slashes, while a path already in that form passes
 * through unchanged.
 */
#include "FolderSetting.h"

#include <gtest/gtest.h>

namespace {

struct FolderForm {
    const char* name;
    const char* setting;
    const char* folder;
};

// Lets gtest print a failing case by its name rather than by its raw fields.
void PrintTo(const FolderForm& f, std::ostream* os) {
    *os << f.name;
}

class SettingFolder : public testing::TestWithParam<FolderForm> {};

TEST_P(SettingFolder, WindowsFormKeepsItsMeaning) {
    EXPECT_EQ(settingFolder(QString::fromUtf8(GetParam().setting)), GetParam().folder);
}

INSTANTIATE_TEST_SUITE_P(Settings, SettingFolder,
                         testing::Values(FolderForm{"Factory", "c:\\camp", "/camp"},
                                         FolderForm{"OtherDriveDeeper", "D:\\dati\\as400",
                                                    "/dati/as400"},
                                         FolderForm{"DriveRoot", "c:\\", "/"},
                                         FolderForm{"Relative", ".\\esporta", "./esporta"},
                                         FolderForm{"LocalPath", "/srv/as400", "/srv/as400"}),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
