#pragma once

#include <limits>

// What a number must lie within to be held: the width of its field in the installation string or
// the controller's commands, or the choices it stands for. Reading the store and the installation
// dialog refuse the same numbers.
struct SettingRange {
    int lowest;
    int highest;

    bool holds(int value) const { return value >= lowest && value <= highest; }
};

inline constexpr SettingRange kAnyNumber{std::numeric_limits<int>::min(),
                                         std::numeric_limits<int>::max()};
inline constexpr SettingRange kTwoDigits{0, 99};
inline constexpr SettingRange kFourDigits{0, 9999};
inline constexpr SettingRange kLineCount{1, 4};
inline constexpr SettingRange kExitCount{1, 30};
// The cup count is the one field the controller reads wider than three digits.
inline constexpr SettingRange kCups{1, 9999};
// Stored "Qualità1" to "Qualità5".
inline constexpr SettingRange kStoredQuality{1, 5};
// 0 and steps above 6 read as 1; only a negative step is refused.
inline constexpr SettingRange kTareStep{0, std::numeric_limits<int>::max()};
// The controller takes 0 to 100; 100 is the one value of three digits.
inline constexpr SettingRange kMagnetTime{0, 100};
// The fields of the tare-delay command: delay (3 digits, up to 255), end-of-sample distance
// (3 digits) and the pause after the end of sample (2 digits).
inline constexpr SettingRange kTareDelay{0, 255};
inline constexpr SettingRange kSampleEndDistance{0, 999};
// The office view's TCP port; 0 serves nothing.
inline constexpr SettingRange kWebPort{0, 65535};
