/*
 * Builds the login page from fixed HTML pieces: the head, at most one notice, then the form. The
 * form closes the document, so it has to come last.
 */
#include "LoginPage.h"

namespace {

constexpr char kHead[] = R"(<!DOCTYPE html>
<html lang="it">
<head>
<meta charset="utf-8">
<meta name="viewport" content="width=device-width, initial-scale=1">
<title>Orv — Accesso / Login</title>
<style>
body { font-family: sans-serif; background: #eef1f4; margin: 0; }
main { max-width: 22rem; margin: 4rem auto; background: #fff; padding: 1.5rem;
       border-radius: 6px; box-shadow: 0 1px 4px #0003; }
h1 { font-size: 1.3rem; margin-top: 0; }
label, input, button { display: block; width: 100%; box-sizing: border-box; }
input { margin: .4rem 0 1rem; padding: .5rem; font-size: 1rem; }
button { padding: .6rem; font-size: 1rem; }
.wrong { color: #b00020; }
span[lang="en"] { color: #555; }
</style>
</head>
<body>
<main>
<h1>Orv — Vista ufficio <span lang="en">/ Office view</span></h1>
)";

constexpr char kWrongKey[] =
    R"(<p class="wrong" role="alert">Chiave errata. <span lang="en">/ Wrong key.</span></p>
)";

constexpr char kTooManyWrong[] =
    R"(<p class="wrong" role="alert">Troppe chiavi errate: riprovare fra un minuto. <span lang="en">/ Too many wrong keys: try again in a minute.</span></p>
)";

// Posts the key as the field token to /login. The password type hides it, and required keeps the
// browser from sending an empty form.
constexpr char kForm[] = R"(<form method="post" action="/login">
<label for="token">Chiave di accesso <span lang="en">/ Access key</span></label>
<input id="token" name="token" type="password" autocomplete="current-password" required autofocus>
<button type="submit">Entra <span lang="en">/ Log in</span></button>
</form>
</main>
</body>
</html>
)";

} // namespace

QByteArray loginPage(LoginNotice notice) {
    QByteArray page = kHead;
    // None adds nothing. The two notices exclude each other, and each carries role alert so that
    // assistive software announces it.
    if (notice == LoginNotice::WrongKey)
        page += kWrongKey;
    else if (notice == LoginNotice::TooManyWrong)
        page += kTooManyWrong;
    return page + kForm;
}
