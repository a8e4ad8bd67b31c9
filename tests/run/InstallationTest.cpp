#include "FileSettingsStore.h"
#include "ModalWindow.h"
#include "PrintedPages.h"
#include "RunFixture.h"
#include "ServicePassword.h"
#include "SettingsTree.h"
#include "SystemAccount.h"
#include "WebAccess.h"
#include "kl2inst.h"
#include "kl2passwd.h"
#include "printboll.h"

#include <QAction>
#include <QComboBox>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRegularExpression>
#include <QTest>
#include <QToolButton>

#include <optional>
#include <pwd.h>
#include <unistd.h>

namespace {

// The installation as a technician goes through it: the warning, the service password, the
// dialog, and the backup and restore on a stick.
class Installation : public RunFixture {
protected:
    void SetUp() override {
        RunFixture::SetUp();
        ASSERT_TRUE(stick_.isValid());
    }

    QAction* entry(const char* name) { return window->findChild<QAction*>(QLatin1String(name)); }

    // "&Calibratrice" with Yes to the warning and this password typed; step runs on the dialog
    // when it comes up (and must close it). False when the dialog never came.
    bool openInstallation(const std::function<void(TInstallazione&)>& step,
                          const QString& password = QStringLiteral("7")) {
        boxes.answer = true;
        whenShown<Tpasswd>(window.get(), [password](Tpasswd& dialog) {
            auto* edit = dialog.findChild<QLineEdit*>(QStringLiteral("passwd"));
            EXPECT_EQ(edit->echoMode(), QLineEdit::Password);
            QTest::keyClicks(edit, password);
            QTest::mouseClick(dialog.findChild<QPushButton*>(QStringLiteral("Entra")),
                              Qt::LeftButton);
        });
        bool shown = false;
        whenShown<TInstallazione>(window.get(), [&shown, &step](TInstallazione& dialog) {
            shown = true;
            step(dialog);
        });
        entry("Calibratrice")->trigger();
        EXPECT_TRUE(settle());
        return shown;
    }

    static void type(TInstallazione& dialog, const QString& name, const QString& text) {
        auto* edit = dialog.findChild<QLineEdit*>(name);
        ASSERT_NE(edit, nullptr) << name.toStdString();
        edit->selectAll();
        QTest::keyClicks(edit, text);
    }
    static QComboBox* list(TInstallazione& dialog, const QString& name) {
        return dialog.findChild<QComboBox*>(name);
    }
    static void save(TInstallazione& dialog) {
        QTest::mouseClick(dialog.findChild<QPushButton*>(QStringLiteral("Salva")), Qt::LeftButton);
    }

    QString settingsPath() const {
        return QDir::current().filePath(QStringLiteral("settings.reg"));
    }
    QByteArray settingsFile() const {
        QFile file(settingsPath());
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    SettingsTree stored() const {
        SettingsTree tree;
        QString error;
        EXPECT_TRUE(FileSettingsStore(settingsPath()).read(tree, error)) << error.toStdString();
        return tree;
    }
    // The stored value of a key of "orv", or an empty text when it is absent.
    SettingValue storedValue(const QString& name) const {
        const SettingsTree tree = stored();
        const SettingValue* value = tree.section(QStringLiteral("orv"))->find(name);
        return value == nullptr ? SettingValue() : *value;
    }

    // Picks this file in the next file dialog.
    void pickFile(const QString& path) {
        whenShown<QFileDialog>(window.get(), [path](QFileDialog& dialog) {
            dialog.selectFile(path);
            static_cast<QDialog&>(dialog).accept();
        });
    }

    QString stickPath(const QString& name) const { return QDir(stick_.path()).filePath(name); }

private:
    QTemporaryDir stick_;
};

TEST_F(Installation, AcceptedPasswordUnlocksUntilTheProgramEnds) {
    start();
    const auto cancel = [](TInstallazione& dialog) { dialog.reject(); };
    ASSERT_TRUE(openInstallation(cancel));
    EXPECT_EQ(boxes.questions.size(), 1);
    // No warning and no password any more: the dialog comes straight up.
    bool passwordAsked = false;
    whenShown<Tpasswd>(window.get(), [&passwordAsked](Tpasswd& dialog) {
        passwordAsked = true;
        dialog.reject();
    });
    ASSERT_TRUE(openInstallation(cancel));
    EXPECT_EQ(boxes.questions.size(), 1);
    EXPECT_FALSE(passwordAsked);

    window.reset();
    start();
    ASSERT_TRUE(openInstallation(cancel));
    EXPECT_EQ(boxes.questions.size(), 2) << "asked again after a restart";
}

TEST_F(Installation, EmptyOrWrongPasswordKeepsTheGateLockedWithoutAWord) {
    start();
    boxes.informations.clear();
    for (const char* typed : {"", "8", "77"}) {
        SCOPED_TRACE(typed);
        EXPECT_FALSE(openInstallation([](TInstallazione& dialog) { dialog.reject(); },
                                      QLatin1String(typed)));
    }
    boxes.answer = false;
    bool passwordAsked = false;
    whenShown<Tpasswd>(window.get(), [&passwordAsked](Tpasswd& dialog) {
        passwordAsked = true;
        dialog.reject();
    });
    entry("Calibratrice")->trigger();
    ASSERT_TRUE(settle());
    EXPECT_FALSE(passwordAsked) << "No to the warning ends it";
    EXPECT_EQ(boxes.questions.size(), 4) << "still locked: the warning comes every time";
    EXPECT_TRUE(boxes.errors.isEmpty());
    EXPECT_TRUE(boxes.informations.isEmpty());
    EXPECT_FALSE(log().contains("installazione"));
}

// An installation upgraded from the old program holds its password in clear until that password
// first opens the dialog; a damaged stored hash (here asking for two thousand million iterations,
// an hour of work) opens nothing, at once, and says so.
TEST_F(Installation, AClearPasswordIsHashedWhenItOpensAndADamagedOneOpensNothing) {
    const auto cancel = [](TInstallazione& dialog) { dialog.reject(); };
    start(QStringLiteral("\"password_inst\"=\"4321\"\n"));
    ASSERT_TRUE(openInstallation(cancel, QStringLiteral("4321")));
    EXPECT_TRUE(boxes.errors.isEmpty()) << boxes.errors.join('\n').toStdString();
    EXPECT_TRUE(isServicePasswordHash(storedValue("password_inst").text()));
    EXPECT_FALSE(settingsFile().contains("4321"));
    restart();
    EXPECT_TRUE(openInstallation(cancel, QStringLiteral("4321")));

    window.reset();
    start(QStringLiteral("\"password_inst\"=\"pbkdf2-sha256$2000000000$AAAA$AAAA\"\n"));
    EXPECT_FALSE(openInstallation(cancel, QStringLiteral("4321")));
    ASSERT_EQ(boxes.errors.size(), 1);
    EXPECT_TRUE(boxes.errors.last().contains("danneggiata")) << boxes.errors.last().toStdString();
}

// A stored reject-station port the list does not hold (COM3) leaves the list without a selection
// and the port as it was; "non abilitata" stores 0.
TEST_F(Installation, PortChoices) {
    start();
    ASSERT_TRUE(openInstallation([](TInstallazione& dialog) {
        EXPECT_EQ(list(dialog, "ComSel1")->currentText(), QStringLiteral("COM1"));
        EXPECT_EQ(list(dialog, "ComSel2")->currentText(), QStringLiteral("COM2"));
        EXPECT_EQ(list(dialog, "ComSel3")->currentIndex(), -1);
        save(dialog);
    }));
    EXPECT_EQ(machineSettings().porta_scarti, 3);
    EXPECT_NE(window->rejectStation(), nullptr);

    ASSERT_TRUE(openInstallation([](TInstallazione& dialog) {
        list(dialog, "ComSel3")->setCurrentText(QStringLiteral("non abilitata"));
        save(dialog);
    }));
    EXPECT_EQ(machineSettings().porta_scarti, 0);
    EXPECT_EQ(storedValue("porta_scarti").text(), QStringLiteral("0"));
    EXPECT_EQ(window->rejectStation(), nullptr);
}

// The first confirmation on a new PC stores (and logs) every value; a second one, unchanged, still
// has the controller zeroed and configured, and logs nothing.
TEST_F(Installation, ConfirmingUnchangedValuesStillReconfiguresAndLogsNothing) {
    start();
    ASSERT_TRUE(openInstallation([](TInstallazione& dialog) { save(dialog); }));
    EXPECT_TRUE(log().contains("installazione (" + systemAccountName().toUtf8() +
                               ") kpeso1: (assente) -> \"1000\""));
    ASSERT_TRUE(queryUntil([&] { return state().connected && !state().reconfigure; }));
    const QByteArray before = log();
    ASSERT_TRUE(openInstallation([](TInstallazione& dialog) { save(dialog); }));
    EXPECT_TRUE(state().zeroAfterReset);
    EXPECT_TRUE(state().reconfigure);
    EXPECT_FALSE(state().connected);
    EXPECT_EQ(state().currentProgram, RunState::kUnknownProgram);
    EXPECT_FALSE(log().mid(before.size()).contains("installazione"));
}

// The four magnet-drive items of a board above code 1, each confirmed in turn: the settings and
// the three-step flag they stand for, the item the next opening selects from them, and the
// magnet command of the configuration that follows. The three-step items go again afterwards.
TEST_F(Installation, MagnetDriveItems) {
    start(QStringLiteral("\"tipoatt\"=\"1\"\n"));
    ASSERT_TRUE(queryUntil([&] { return state().connected && !state().reconfigure; }));
    ASSERT_EQ(state().boardCode, 2);
    const struct {
        int item;
        int tipoatt;
        bool threeStep;
        const char* command;
    } cases[] = {{2, 1, true, "-41\r"},
                 {1, 2, false, "-40\r"},
                 {3, 2, true, "-41\r"},
                 {0, 1, false, "-40\r"}};
    int selected = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.item);
        ASSERT_TRUE(openInstallation([&](TInstallazione& dialog) {
            QComboBox* magnet = list(dialog, "TipoAttivMagn1");
            EXPECT_FALSE(magnet->isVisible());
            EXPECT_EQ(magnet->count(), 4);
            EXPECT_EQ(magnet->itemText(2), QStringLiteral("60% /3 Passi"));
            EXPECT_EQ(magnet->currentIndex(), selected);
            magnet->setCurrentIndex(c.item);
            save(dialog);
        }));
        EXPECT_EQ(machineSettings().tipoatt, c.tipoatt);
        EXPECT_EQ(window->magnetThreeStep(), c.threeStep);
        EXPECT_EQ(window->findChild<QComboBox*>(QStringLiteral("TipoAttivMagn1"))->count(), 2);
        traffic.clearWritten();
        ASSERT_TRUE(queryUntil([&] { return state().connected && !state().reconfigure; }));
        EXPECT_NE(traffic.written(1).find(c.command), std::string::npos) << traffic.written(1);
        selected = c.item;
    }

    state().boardCode = 1;
    ASSERT_TRUE(openInstallation([](TInstallazione& dialog) {
        EXPECT_EQ(list(dialog, "TipoAttivMagn1")->count(), 2);
        dialog.reject();
    }));
}

// A value that does not fit its field would shift every later field of the installation string:
// it is refused with its field and range, the dialog stays up with what was typed, nothing is
// saved and the devices are left alone.
TEST_F(Installation, ValueOutsideItsFieldIsRefusedAndNothingSaved) {
    const struct {
        const char* field;
        const char* typed;
        const char* named;
    } cases[] = {{"NumTazze1", "-5", "\"Numero Tazze/L.\": \"-5\" fuori dai limiti (da 1 a 9999)"},
                 {"Kappa2", "-100", "\"K-peso Linea 2\": \"-100\" fuori dai limiti (da 0 a 9999)"},
                 {"Ini3", "-1", "\"Lettura I Linea 3\": \"-1\" fuori dai limiti (da 0 a 99)"},
                 {"rittara", "300", "\"Rit. Tara\": \"300\" fuori dai limiti (da 0 a 255)"},
                 {"ritfc", "x", "\"ritardo FC\": \"x\" non è un valore intero valido"},
                 {"webport", "70000", "\"Porta web\": \"70000\" fuori dai limiti (da 0 a 65535)"},
                 {"webbind", "192.168.1.300",
                  "\"Indirizzo web\": \"192.168.1.300\" non è un indirizzo IP valido"},
                 {"webcert", "/etc/orv/cert.pem",
                  "HTTPS vuole sia il certificato sia la chiave, o nessuno dei due"}};
    start();
    ASSERT_TRUE(queryUntil([&] { return state().connected && !state().reconfigure; }));
    const QByteArray before = settingsFile();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.field);
        boxes.errors.clear();
        ASSERT_TRUE(openInstallation([&](TInstallazione& dialog) {
            type(dialog, QLatin1String(c.field), QLatin1String(c.typed));
            save(dialog);
            EXPECT_TRUE(dialog.isVisible());
            EXPECT_EQ(dialog.findChild<QLineEdit*>(QLatin1String(c.field))->text(),
                      QLatin1String(c.typed));
            dialog.reject();
        }));
        ASSERT_EQ(boxes.errors.size(), 1);
        EXPECT_TRUE(boxes.errors[0].contains(QString::fromUtf8(c.named)))
            << boxes.errors[0].toStdString();
        EXPECT_EQ(settingsFile(), before);
        EXPECT_TRUE(state().connected) << "devices not reopened";
        EXPECT_FALSE(state().reconfigure);
    }
}

// "Stampa" prints the values as the dialog shows them, typed ones included, after the print
// dialog, and leaves the dialog open with nothing saved; a value outside its field prints nothing.
TEST_F(Installation, PrintShowsTheTypedValuesAndSavesNothing) {
    start(QStringLiteral("\"kpeso1\"=\"1000\"\n"));
    RecordingPrinter printer;
    window->findChild<TPrint_boll*>()->setPrinter(printer);
    const QByteArray before = settingsFile();
    ASSERT_TRUE(openInstallation([](TInstallazione& dialog) {
        type(dialog, QStringLiteral("Kappa1"), QStringLiteral("1012"));
        QTest::mouseClick(dialog.findChild<QPushButton*>(QStringLiteral("Stampa")), Qt::LeftButton);
        type(dialog, QStringLiteral("Kappa1"), QStringLiteral("-3"));
        QTest::mouseClick(dialog.findChild<QPushButton*>(QStringLiteral("Stampa")), Qt::LeftButton);
        EXPECT_TRUE(dialog.isVisible());
        dialog.reject();
    }));
    EXPECT_EQ(printer.choices, 1);
    ASSERT_EQ(printer.printed.size(), 1u);
    EXPECT_TRUE(onOneLine(printer.printed.front().text(), {"Kappa", "L1 =", "1012"}));
    ASSERT_EQ(boxes.errors.size(), 1);
    EXPECT_TRUE(boxes.errors[0].contains(QStringLiteral("K-peso Linea 1")))
        << boxes.errors[0].toStdString();
    EXPECT_EQ(settingsFile(), before);
}

// End to end against the simulated controller: new calibration and cup count, "Salva", and the
// controller is zeroed and configured with the new installation string; the log names each
// change with its old and new value.
TEST_F(Installation, SavedInstallationReachesTheControllerAndTheLog) {
    start(QStringLiteral("\"numlinee\"=\"2\"\n\"numtazze\"=\"100\"\n\"kpeso1\"=\"1000\"\n"
                         "\"kpeso2\"=\"1000\"\n"));
    ASSERT_TRUE(queryUntil([&] { return state().connected && !state().reconfigure; }));
    ASSERT_TRUE(openInstallation([](TInstallazione& dialog) {
        type(dialog, QStringLiteral("Kappa1"), QStringLiteral("1012"));
        type(dialog, QStringLiteral("NumTazze1"), QStringLiteral("120"));
        list(dialog, QStringLiteral("LineeSel1"))->setCurrentText(QStringLiteral("3"));
        save(dialog);
    }));
    EXPECT_EQ(machineSettings().kpeso[0], 1012);
    const std::string installString = machineSettings().installString.toStdString();
    EXPECT_EQ(installString.substr(0, 6), "308120");
    traffic.clearWritten();
    ASSERT_TRUE(queryUntil([&] { return state().connected && !state().reconfigure; }));
    const std::string sent = traffic.written(1);
    EXPECT_NE(sent.find("C" + installString + "\r"), std::string::npos) << sent;
    EXPECT_NE(sent.find("Z\r"), std::string::npos) << sent;
    EXPECT_EQ(controller.configuration(), installString);

    const QByteArray entries = log();
    for (const char* change : {"numlinee: \"2\" -> \"3\"", "numtazze: \"100\" -> \"120\"",
                               "kpeso1: \"1000\" -> \"1012\""})
        EXPECT_EQ(entries.count("installazione (" + systemAccountName().toUtf8() + ") " + change +
                                "\r\n"),
                  1)
            << change << "\n"
            << entries.toStdString();
    EXPECT_FALSE(entries.contains("kpeso2")) << "unchanged values are not logged";
}

// The older boards (-o) talk at 9600 baud, also after a new installation; the encoder direction
// button turns the rotation round.
TEST_F(Installation, OlderBoardsAreOpenedAgainAt9600Baud) {
    oldBoards = true;
    start();
    ASSERT_EQ(traffic.speed(1), 9600);
    traffic.clearWritten();
    ASSERT_TRUE(openInstallation([](TInstallazione& dialog) {
        QTest::mouseClick(dialog.findChild<QToolButton*>(QStringLiteral("SpeedButton1")),
                          Qt::LeftButton);
        save(dialog);
    }));
    EXPECT_EQ(traffic.speed(1), 9600);
    EXPECT_TRUE(machineSettings().rotdirection);
    EXPECT_EQ(storedValue("rotdirection").text(), QStringLiteral("rigth"));
}

// After a damaged settings file the installation dialog is where the values get mended: it writes
// what it shows and leaves every other stored value as it stands.
TEST_F(Installation, ConfirmedInstallationMendsAnIncompleteRecord) {
    start(QStringLiteral("\"numlinee\"=\"x\"\n\"kpeso1\"=\"1012\"\n\"xmoltiply\"=\"10\"\n"
                         "\"ncopie\"=dword:00000003\n"));
    ASSERT_TRUE(machineSettings().incomplete());
    ASSERT_EQ(boxes.errors.size(), 1);
    ASSERT_TRUE(openInstallation([](TInstallazione& dialog) {
        // The stored calibration, not the default that stands in for it after the bad line.
        EXPECT_EQ(dialog.findChild<QLineEdit*>(QStringLiteral("Kappa1"))->text(),
                  QStringLiteral("1012"));
        list(dialog, QStringLiteral("LineeSel1"))->setCurrentText(QStringLiteral("3"));
        save(dialog);
    }));
    EXPECT_FALSE(machineSettings().incomplete()) << machineSettings().loadProblem.toStdString();
    EXPECT_EQ(machineSettings().numlinee, 3);
    EXPECT_EQ(machineSettings().kpeso[0], 1012);
    EXPECT_EQ(machineSettings().xmoltiply, 10);
    EXPECT_EQ(machineSettings().ncopie, 3);
    EXPECT_TRUE(storedValue("ncopie").isInteger());
    EXPECT_EQ(boxes.errors.size(), 1) << boxes.errors.join('\n').toStdString();
    ASSERT_TRUE(queryUntil([&] { return state().connected && !state().reconfigure; }));
    EXPECT_EQ(controller.configuration(), machineSettings().installString.toStdString());
}

// The office's web view: the port and address typed are stored; "Genera chiave" shows a new token
// once, in a box whose text can be copied, and only its hash is kept, from "Salva" on. The token
// is nowhere on disk: not in the settings, not in kl2.log, not in a backup.
TEST_F(Installation, WebAccessIsStoredAndItsTokenShownOnceAndKeptOnlyAsAHash) {
    start();
    QString token;
    ASSERT_TRUE(openInstallation([this, &token](TInstallazione& dialog) {
        EXPECT_EQ(dialog.findChild<QLineEdit*>(QStringLiteral("webport"))->text(), "0");
        EXPECT_EQ(dialog.findChild<QLineEdit*>(QStringLiteral("webbind"))->text(), "127.0.0.1");
        type(dialog, QStringLiteral("webport"), QStringLiteral("8080"));
        type(dialog, QStringLiteral("webbind"), QStringLiteral("192.168.1.20"));
        type(dialog, QStringLiteral("webcert"), QStringLiteral("/etc/orv/cert.pem"));
        type(dialog, QStringLiteral("webkey"), QStringLiteral("/etc/orv/key.pem"));
        whenShown<QMessageBox>(window.get(), [&token](QMessageBox& box) {
            EXPECT_EQ(box.objectName(), QStringLiteral("ChiaveWeb"));
            EXPECT_TRUE(box.text().contains(QStringLiteral("mostrata solo ora")))
                << box.text().toStdString();
            auto* label = box.findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
            ASSERT_NE(label, nullptr);
            EXPECT_TRUE(label->textInteractionFlags() & Qt::TextSelectableByMouse);
            const QRegularExpressionMatch found =
                QRegularExpression(QStringLiteral("[A-Za-z0-9_-]{43}")).match(box.text());
            if (found.hasMatch())
                token = found.captured();
            QTest::keyClick(&box, Qt::Key_Return);
        });
        QTest::mouseClick(dialog.findChild<QPushButton*>(QStringLiteral("GeneraChiave")),
                          Qt::LeftButton);
        EXPECT_TRUE(dialog.isVisible());
        save(dialog);
    }));
    ASSERT_FALSE(token.isEmpty());
    // The files named are not on this PC: the technician learns at once that the view is off.
    ASSERT_EQ(boxes.errors.size(), 1) << boxes.errors.join('\n').toStdString();
    EXPECT_TRUE(boxes.errors[0].startsWith("Vista ufficio non avviata: cannot read /etc/orv/"))
        << boxes.errors[0].toStdString();
    EXPECT_EQ(machineSettings().webport, 8080);
    EXPECT_EQ(machineSettings().webbind, QStringLiteral("192.168.1.20"));
    EXPECT_EQ(storedValue("webport").text(), QStringLiteral("8080"));
    EXPECT_EQ(storedValue("webbind").text(), QStringLiteral("192.168.1.20"));
    EXPECT_EQ(storedValue("webcert").text(), QStringLiteral("/etc/orv/cert.pem"));
    EXPECT_EQ(storedValue("webkey").text(), QStringLiteral("/etc/orv/key.pem"));
    const QString hash = storedValue("webtoken").text();
    EXPECT_TRUE(webTokenMatches(hash, token)) << hash.toStdString();
    EXPECT_TRUE(log().contains("webtoken: changed")) << log().constData();
    EXPECT_FALSE(log().contains(hash.toUtf8()));

    // Saved again without a new token, the one shown stays the one that opens.
    ASSERT_TRUE(openInstallation([](TInstallazione& dialog) { save(dialog); }));
    EXPECT_EQ(storedValue("webtoken").text(), hash);

    pickFile(stickPath(QStringLiteral("a")));
    entry("SalvaSuPenna")->trigger();
    EXPECT_EQ(boxes.informations.last(), QStringLiteral("Salvataggio effettuato!"));
    QFile backup(stickPath(QStringLiteral("orvinst")));
    ASSERT_TRUE(backup.open(QIODevice::ReadOnly));
    const QByteArray backedUp = backup.readAll();
    EXPECT_TRUE(backedUp.contains("String(webbind)=192.168.1.20")) << backedUp.constData();
    EXPECT_TRUE(backedUp.contains("String(webkey)=/etc/orv/key.pem")) << backedUp.constData();
    for (const QByteArray& written : {settingsFile(), log(), backedUp})
        EXPECT_FALSE(written.contains(token.toUtf8())) << written.constData();
    EXPECT_FALSE(backedUp.contains("webtoken"));
}

TEST_F(Installation, BackupThenRestoreThroughTheMenuLeavesTheSectionUnchanged) {
    start(QStringLiteral("\"numtazze\"=\"120\"\n\"limpercq2\"=dword:00000019\n"
                         "\"copyrigth\"=\"© Quarvel\"\n\"ncopie\"=dword:00000002\n"));
    const SettingsTree original = stored();

    pickFile(stickPath(QStringLiteral("a")));
    entry("SalvaSuPenna")->trigger();
    EXPECT_EQ(boxes.informations.last(), QStringLiteral("Salvataggio effettuato!"));
    ASSERT_TRUE(QFile::exists(stickPath(QStringLiteral("orvinst"))));

    // The settings move on; the restore brings the backup's back.
    ASSERT_TRUE(openInstallation([](TInstallazione& dialog) {
        type(dialog, QStringLiteral("NumTazze1"), QStringLiteral("90"));
        save(dialog);
    }));
    ASSERT_EQ(machineSettings().numtazze, 90);
    pickFile(stickPath(QStringLiteral("orvinst")));
    // The record names the system account even when the program is started without $USER.
    const std::optional<QByteArray> user =
        qEnvironmentVariableIsSet("USER") ? std::optional(qgetenv("USER")) : std::nullopt;
    qunsetenv("USER");
    entry("RipristinaDaPenna")->trigger();
    if (user)
        qputenv("USER", *user);
    EXPECT_EQ(boxes.informations.last(), QStringLiteral("Ripristino effettuato!"));
    EXPECT_EQ(machineSettings().numtazze, 120);

    const SettingsTree now = stored();
    const SettingsSection* restored = now.section(QStringLiteral("orv"));
    const SettingsSection* kept = original.section(QStringLiteral("orv"));
    for (const NamedValue& value : kept->values()) {
        const SettingValue* now = restored->find(value.name);
        ASSERT_NE(now, nullptr) << value.name.toStdString();
        EXPECT_TRUE(*now == value.value) << value.name.toStdString();
    }
    const passwd* account = ::getpwuid(::geteuid());
    ASSERT_NE(account, nullptr);
    EXPECT_TRUE(log().contains(QByteArray("ripristino (") + account->pw_name +
                               ") numtazze: \"90\" -> \"120\""))
        << log().constData();
}

TEST_F(Installation, RestoreOfAFileWithoutValidLinesShowsAndChangesNothing) {
    start();
    boxes.informations.clear();
    const QByteArray before = settingsFile();
    QFile file(stickPath(QStringLiteral("orvinst")));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("hello\r\nString nothing\r\n");
    file.close();
    pickFile(file.fileName());
    entry("RipristinaDaPenna")->trigger();
    EXPECT_TRUE(boxes.informations.isEmpty());
    EXPECT_TRUE(boxes.errors.isEmpty());
    EXPECT_EQ(settingsFile(), before);
    EXPECT_FALSE(log().contains("ripristino"));
}

} // namespace
