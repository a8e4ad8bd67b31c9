#pragma once

#include <QByteArray>

// The login form, Italian and English on one page with its style inline, so that it needs
// nothing the login protects. After a wrong key it says so.
QByteArray loginPage(bool afterWrongKey);
