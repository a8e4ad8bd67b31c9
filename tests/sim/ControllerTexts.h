#pragma once

#include <array>
#include <string>

// The configuration text the program builds: base of 103 characters and the tail. Every line
// reads from 20 to 80 with factor 1000; tare per line, magnet time 50.
inline std::string installationText(int lines = 4, int cups = 100) {
    std::string cupText = std::to_string(cups);
    cupText.insert(0, cupText.size() < 3 ? 3 - cupText.size() : 0, '0');
    return std::to_string(lines) + "08" + cupText + "00" + "2080208020802080" + "1000100010001000" +
           "0" + "50" + std::string(60, '0') + "L50";
}

// A program text for one line: thresholds first, first + step, ...
inline std::string programText(int number, int line, int first, int step) {
    std::string text = (number < 10 ? "0" : "") + std::to_string(number) + std::to_string(line);
    for (int i = 0; i < 16; ++i) {
        const std::string value = std::to_string(first + i * step);
        text += std::string(3 - value.size(), '0') + value;
    }
    return text;
}

// The four line texts of a program that grades every line alike.
inline std::array<std::string, 4> evenProgram(int number, int first, int step) {
    std::array<std::string, 4> texts;
    for (int line = 0; line < 4; ++line) {
        texts[line] = programText(number, line, first, step);
    }
    return texts;
}
