#pragma once

#include <QByteArray>

// The login form, Italian and English on one page with its style inline, so that it needs
// nothing the login protects. After a wrong key, or too many of late from the client, it says so.
enum class LoginNotice { None, WrongKey, TooManyWrong };
QByteArray loginPage(LoginNotice notice);
