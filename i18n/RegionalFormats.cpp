/*
 * Builds the program's date and time texts from the system locale. Only the order of day, month
 * and year is taken from the system pattern; the result is always two-digit day and month and
 * four-digit year, joined by "/".
 */
#include "RegionalFormats.h"

#include <QLocale>
#include <algorithm>
#include <array>

QString shortDateFormat() {
    const QString system = QLocale::system().dateFormat(QLocale::ShortFormat);
    std::array<std::pair<qsizetype, QString>, 3> parts{
        {{system.indexOf('d'), QStringLiteral("dd")},
         {system.indexOf('M'), QStringLiteral("MM")},
         {system.indexOf('y'), QStringLiteral("yyyy")}}};
    // The first position of each letter ranks the parts, e.g. "M/d/yy" gives M 0, d 2, y 4, so
    // "MM/dd/yyyy". A missing letter gives -1 and sorts first, and stable_sort keeps ties in day,
    // month, year order.
    std::stable_sort(parts.begin(), parts.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    return parts[0].second + '/' + parts[1].second + '/' + parts[2].second;
}

QString shortDate(const QDate& date) {
    return date.toString(shortDateFormat());
}

QString fileDate(const QDate& date) {
    return shortDate(date).replace(QLatin1Char('/'), QLatin1Char('_'));
}

QString dateTimeText(const QDateTime& moment) {
    return shortDate(moment.date()) + QLatin1Char(' ') +
           moment.time().toString(QStringLiteral("HH:mm:ss"));
}

QString systemDecimalPoint() {
    return QLocale::system().decimalPoint();
}
