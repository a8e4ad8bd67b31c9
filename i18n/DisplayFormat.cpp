/*
 * Writes a double through a display mask. readMask counts the mask's required and allowed digits.
 * std::to_chars gives the value's shortest fixed decimal form. The fraction is then rounded by
 * string arithmetic with carries, trimmed or padded to the mask's places, and the whole part is
 * stripped of leading zeros and padded to its required ones. The sign goes on last, only when a
 * nonzero digit remains.
 */
#include "DisplayFormat.h"

#include <array>
#include <charconv>
#include <cmath>
#include <string>

namespace {

struct Mask {
    int leastWholeDigits = 0;
    int mostPlaces = 0;
    int leastPlaces = 0;
};

Mask readMask(QStringView mask) {
    Mask m;
    const qsizetype point = mask.indexOf(u'.');
    const QStringView whole = point < 0 ? mask : mask.left(point);
    const QStringView places = point < 0 ? QStringView() : mask.mid(point + 1);
    // Only '0' forces a whole digit; "###.##" gives 0 here.
    m.leastWholeDigits = int(whole.count(u'0'));
    m.mostPlaces = int(places.size());
    // Places up to the last '0' are always written: "#0.0#" gives mostPlaces 2 and leastPlaces 1.
    m.leastPlaces = int(places.lastIndexOf(u'0') + 1);
    return m;
}

// Adds one unit in the last place of a string of decimal digits; true when it overflows.
bool carryInto(std::string& digits) {
    for (auto it = digits.rbegin(); it != digits.rend(); ++it) {
        if (*it != '9') {
            ++*it;
            return false;
        }
        *it = '0';
    }
    return true;
}

} // namespace

QString formatFloat(double value, QStringView mask, const QString& decimalPoint) {
    // Infinities and NaN ignore the mask.
    if (!std::isfinite(value))
        return QString::number(value);
    const Mask m = readMask(mask);

    // The shortest decimal form that reads back as the value: what the value was meant to be.
    std::array<char, 400> buffer{};
    const auto written = std::to_chars(buffer.data(), buffer.data() + buffer.size(),
                                       std::fabs(value), std::chars_format::fixed);
    const std::string text(buffer.data(), written.ptr);
    const std::size_t point = text.find('.');
    std::string whole = text.substr(0, point);
    std::string places = point == std::string::npos ? std::string() : text.substr(point + 1);

    if (int(places.size()) > m.mostPlaces) {
        // Rounds half away from zero on decimal digits: 1.005 at two places has "005", and its
        // third digit '5' rounds "00" up to "01".
        const bool up = places[std::size_t(m.mostPlaces)] >= '5';
        places.resize(std::size_t(m.mostPlaces));
        // A carry out of the places passes into the whole part, and one out of that adds a leading
        // 1. For example, 9.996 gives "99" then "00", and "9" becomes "10", so 10.00. With no
        // places allowed, the empty places carry at once: 2.5 becomes 3.
        if (up && carryInto(places) && carryInto(whole))
            whole.insert(whole.begin(), '1');
    }
    while (int(places.size()) > m.leastPlaces && places.back() == '0')
        places.pop_back();
    if (int(places.size()) < m.leastPlaces)
        places.append(std::size_t(m.leastPlaces) - places.size(), '0');
    // Even a lone zero is dropped, so "###.##" writes 0.5 as ".5"; a '0' in the mask puts it back.
    while (!whole.empty() && whole.front() == '0')
        whole.erase(whole.begin());
    if (int(whole.size()) < m.leastWholeDigits)
        whole.insert(0, std::size_t(m.leastWholeDigits) - whole.size(), '0');

    // Tested after rounding, so -0.001 with "0.00" writes 0.00, not -0.00.
    const bool zero = whole.find_first_not_of('0') == std::string::npos &&
                      places.find_first_not_of('0') == std::string::npos;
    QString result = QString::fromStdString(whole);
    if (!places.empty())
        result += decimalPoint + QString::fromStdString(places);
    if (value < 0 && !zero)
        result.prepend(u'-');
    return result;
}
