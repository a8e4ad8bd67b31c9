#pragma once

#include <QString>

// The name of the system account the program runs under, from the user database. $USER is not
// asked: a service manager or a desktop session may start the program with it empty or unset.
// The account's number when the database has no entry for it.
QString systemAccountName();
