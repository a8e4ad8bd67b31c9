#pragma once

#include <QFile>
#include <QMap>
#include <QString>

// Key and value lines of the state file the test run's CUPS script left.
inline QMap<QString, QString> cupsState() {
    QMap<QString, QString> state;
    QFile file(QStringLiteral(ORV_CUPS_STATE_FILE));
    if (file.open(QIODevice::ReadOnly | QIODevice::Text))
        for (const QByteArray& line : file.readAll().split('\n'))
            if (const qsizetype blank = line.indexOf(' '); blank > 0)
                state.insert(QString::fromUtf8(line.left(blank)),
                             QString::fromUtf8(line.mid(blank + 1)));
    return state;
}
