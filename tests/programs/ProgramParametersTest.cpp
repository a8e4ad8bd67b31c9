/*
 * Drives the program parameters window twice over one MachineSettings. The first time the window
 * is edited and then cancelled with Escape; only the refresh delay survives, and it is signalled
 * once. The second time it is edited and confirmed, and the copies, the note-printing choice, the
 * export folder and the PDF folder reach the settings. The actions given to whenShown act on the
 * window while edit is running. The folder choice is replaced, so no dialog opens and the folder
 * it starts from can be checked.
 */
#include "MachineSettings.h"
#include "ModalWindow.h"
#include "kl2pprog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTest>
#include <gtest/gtest.h>

namespace {

TEST(ProgramParameters, OnlyTheRefreshValueOutlivesACancel) {
    MachineSettings settings;
    settings.ncopie = 3;
    settings.stampa = 0;
    settings.autorefresh = 2;
    // The threshold shown in the field limpesoq3 is limpercq[1], which is 20 here.
    settings.limpercq = {10, 20, 30, 40};
    settings.direxp = QStringLiteral("c:\\camp");
    TParProg window(settings);
    QSignalSpy refreshChanges(&window, &TParProg::refreshValueChanged);
    // The chooser is handed the current direxp as its starting folder and returns a fixed folder,
    // which the confirmed round must store.
    window.setFolderChoice([](QWidget*, const QString& start) {
        EXPECT_EQ(start, QStringLiteral("c:\\camp"));
        return QStringLiteral("/srv/export");
    });

    whenShown<TParProg>(&window, [](TParProg& shown) {
        auto* copies = shown.findChild<QComboBox*>(QStringLiteral("NumCopie"));
        EXPECT_EQ(copies->currentText(), QStringLiteral("3"));
        // Archiving is disabled on this first showing, opened with edit(true), and enabled on the
        // second, opened with edit(false).
        EXPECT_FALSE(shown.findChild<QCheckBox*>(QStringLiteral("Archiviazione"))->isEnabled());
        // Index 8 of the copies box becomes 9 copies when confirmed, as the second round shows.
        copies->setCurrentIndex(8);
        shown.findChild<QCheckBox*>(QStringLiteral("StampaBolla"))->click();
        QTest::keyClick(shown.findChild<QLineEdit*>(QStringLiteral("limpesoq3")), Qt::Key_Up);
        // One Up key raises the refresh delay from 2 to 3. This is the one change expected to
        // outlive the cancel.
        QTest::keyClick(shown.findChild<QLineEdit*>(QStringLiteral("Delay_refresh")), Qt::Key_Up);
        QTest::keyClick(&shown, Qt::Key_Escape);
    });
    // Escape makes edit return false and leaves the copies, the printing choice and the limits as
    // they were.
    EXPECT_FALSE(window.edit(true));
    EXPECT_EQ(settings.ncopie, 3);
    EXPECT_EQ(settings.stampa, 0);
    EXPECT_EQ(settings.limpercq[1], 20);
    EXPECT_EQ(settings.autorefresh, 3);
    EXPECT_EQ(window.refreshValue(), 3);
    // The refresh signal fires exactly once for the single Up key.
    EXPECT_EQ(refreshChanges.count(), 1);

    whenShown<TParProg>(&window, [](TParProg& shown) {
        EXPECT_TRUE(shown.findChild<QCheckBox*>(QStringLiteral("Archiviazione"))->isEnabled());
        EXPECT_EQ(shown.findChild<QLineEdit*>(QStringLiteral("limpesoq3"))->text(),
                  QStringLiteral("20"));
        shown.findChild<QComboBox*>(QStringLiteral("NumCopie"))->setCurrentIndex(8);
        shown.findChild<QCheckBox*>(QStringLiteral("StampaBolla"))->click();
        auto* pdfFolder = shown.findChild<QLineEdit*>(QStringLiteral("dirpdf"));
        // dirpdf was never set in the settings, so the field starts empty.
        EXPECT_EQ(pdfFolder->text(), QString());
        QTest::keyClicks(pdfFolder, QStringLiteral("d:\\bolle"));
        // BitBtn1 runs the replaced folder choice, and Button1 confirms.
        QTest::mouseClick(shown.findChild<QPushButton*>(QStringLiteral("BitBtn1")), Qt::LeftButton);
        QTest::mouseClick(shown.findChild<QPushButton*>(QStringLiteral("Button1")), Qt::LeftButton);
    });
    EXPECT_TRUE(window.edit(false));
    EXPECT_EQ(settings.ncopie, 9);
    EXPECT_EQ(settings.stampa, 1);
    EXPECT_EQ(settings.direxp, QStringLiteral("/srv/export"));
    EXPECT_EQ(settings.dirpdf, QStringLiteral("d:\\bolle"));
    // The limit stays 20 because the earlier Up key was cancelled and this round leaves that field
    // alone.
    EXPECT_EQ(settings.limpercq[1], 20);
}

} // namespace
