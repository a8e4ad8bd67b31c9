/*
 * Tells whether a setting name is the service password or the web token key, comparing without
 * regard to case, e.g. "PASSWORD_INST" counts.
 */
#include "SecretSettings.h"

#include "ServicePassword.h"
#include "WebAccess.h"

#include <algorithm>
#include <iterator>

namespace {

constexpr const char* kSecretSettings[] = {kServicePasswordKey, kWebTokenKey};

} // namespace

bool isSecretSetting(const QString& name) {
    return std::any_of(std::begin(kSecretSettings), std::end(kSecretSettings),
                       [&name](const char* secret) {
                           return name.compare(QLatin1String(secret), Qt::CaseInsensitive) == 0;
                       });
}
