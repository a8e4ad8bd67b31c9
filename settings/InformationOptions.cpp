/*
 * Each function looks for its option as an exact argument. When it is found, the function writes
 * the answer to standard output and returns the exit code. Otherwise it returns nothing and the
 * caller goes on.
 */
#include "InformationOptions.h"

#include "ShippedFiles.h"

#include <QCoreApplication>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>

namespace {

bool given(int argc, char* argv[], const char* option) {
    // Skips argv[0], the program name; std::min keeps the start inside argv when argc is 0.
    return std::any_of(argv + std::min(argc, 1), argv + argc, [option](const char* argument) {
        return std::strcmp(argument, option) == 0;
    });
}

int print(const std::string& text) {
    // Flushes at once, so a failed write shows here and becomes exit code 1.
    const bool written = std::fputs(text.c_str(), stdout) >= 0 && std::fflush(stdout) == 0;
    return written ? 0 : 1;
}

} // namespace

std::optional<int> answerVersionOption(int argc, char* argv[], const char* versionLine) {
    if (!given(argc, argv, "--version"))
        return std::nullopt;
    return print(std::string(versionLine) + "\n");
}

std::optional<int> answerPathsOption(int argc, char* argv[]) {
    if (!given(argc, argv, "--paths"))
        return std::nullopt;
    // The program's own folder is known through the application object alone.
    const QCoreApplication application(argc, argv);
    const QString lines = QStringLiteral("modules=%1\nmanual=%2\nsamples=%3\n")
                              .arg(languageModulesFolder(), manualFolder(), sampleProgramsFolder());
    return print(lines.toStdString());
}
