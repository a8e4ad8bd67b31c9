// Prints how long reading the settings file takes as the number of values grows: a lookup that
// compared each name with every one before it would show the time growing with the square.
#include "RegFileFormat.h"

#include <QElapsedTimer>
#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

QByteArray fileWithValues(int count) {
    QByteArray text = QByteArray(kRegFileHeader) + "\n\n[" + kRegKeyPrefix + "orv]\n";
    for (int i = 0; i < count; ++i) {
        text += "\"Key" + QByteArray::number(i) + "\"=\"" + QByteArray::number(i * 7) + "\"\n";
    }
    return text;
}

double medianMs(int runs, const QByteArray& text) {
    std::vector<double> times;
    for (int i = 0; i < runs; ++i) {
        SettingsTree tree;
        QElapsedTimer timer;
        timer.start();
        if (parseRegFile(text, tree)) {
            std::fprintf(stderr, "the generated file does not parse\n");
            return -1;
        }
        times.push_back(timer.nsecsElapsed() / 1e6);
    }
    std::sort(times.begin(), times.end());
    return times[times.size() / 2];
}

} // namespace

int main() {
    std::printf("Settings file: parse time by number of values (median of 5 runs)\n");
    std::printf("%8s %10s %14s\n", "values", "ms", "us per value");
    for (int count : {1000, 8000, 32000}) {
        const double ms = medianMs(5, fileWithValues(count));
        std::printf("%8d %10.2f %14.3f\n", count, ms, ms * 1000.0 / count);
    }
    return 0;
}
