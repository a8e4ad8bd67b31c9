#pragma once

#include <QString>

#include <ostream>

// Failed expectations show texts as text ("Salvataggio effettuato!"), not as the bytes of the
// object; QStringList and other containers of QString print their elements this way too.
inline void PrintTo(const QString& text, std::ostream* os) {
    *os << '"' << text.toStdString() << '"';
}
