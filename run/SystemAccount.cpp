/*
 * Looks up the effective user's account name, falling back to the numeric id when none is found.
 */
#include "SystemAccount.h"

#include <QFile>

#include <pwd.h>
#include <unistd.h>

QString systemAccountName() {
    const uid_t uid = ::geteuid();
    if (const passwd* account = ::getpwuid(uid); account != nullptr && account->pw_name != nullptr)
        return QFile::decodeName(account->pw_name);
    return QString::number(uid);
}
