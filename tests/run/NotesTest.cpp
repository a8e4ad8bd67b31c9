/*
 * Drives the running program's lot-data form (TModDati) and new-note editor (TNewBolla) as an
 * operator would, with F3, Enter, the menu action and mouse clicks. It then checks the main
 * window's fields, the lot data held by the TModDati child and the stored note. Each test arms
 * whenShown before the key or action that opens the modal window, because that call returns only
 * once the step has closed the window again.
 */
#include "ModalWindow.h"
#include "ProducerStore.h"
#include "RunFixture.h"
#include "TotalsUnit.h"
#include "kl2dat.h"
#include "kl2nb.h"

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

namespace {

// Delivery notes and the lot data in the running program, through its menu, keys and fields.
class Notes : public RunFixture {
protected:
    // Searches below the central widget only; the result is null when no line edit there has that
    // object name.
    QLineEdit* mainField(const char* name) {
        return window->centralWidget()->findChild<QLineEdit*>(QLatin1String(name));
    }

    static QLineEdit* field(QWidget& form, const char* name) {
        return form.findChild<QLineEdit*>(QLatin1String(name));
    }

    // Making the form active and selecting all first lets the typed text replace what the field
    // held instead of being added to it.
    static void typeInto(QWidget& form, const char* name, const QString& typed) {
        QLineEdit* edit = field(form, name);
        QApplication::setActiveWindow(&form);
        edit->setFocus();
        edit->selectAll();
        QTest::keyClicks(edit, typed);
    }

    // The key goes to the main window after it is made active, so its shortcuts such as F3 receive
    // it.
    void press(Qt::Key key) {
        QApplication::setActiveWindow(window.get());
        QTest::keyClick(window.get(), key);
    }
};

TEST_F(Notes, LotDataTypedWithF3ReachesTheMainWindowAndCancelPutsItBack) {
    start();
    whenShown<TModDati>(window.get(), [](TModDati& form) {
        EXPECT_EQ(form.windowTitle(), QStringLiteral("Dati Bolla"));
        typeInto(form, "Numero", QStringLiteral("4711"));
        // Return in the number field moves focus on to the lot total, and Return there moves it to
        // the Salva button, as the checks below expect.
        QTest::keyClick(field(form, "Numero"), Qt::Key_Return);
        EXPECT_TRUE(field(form, "totPartita")->hasFocus());
        typeInto(form, "totPartita", QStringLiteral("1200"));
        QTest::keyClick(field(form, "totPartita"), Qt::Key_Return);
        EXPECT_TRUE(form.findChild<QPushButton*>(QStringLiteral("Salva"))->hasFocus());
        typeInto(form, "Codice", QStringLiteral("7"));
        QTest::mouseClick(form.findChild<QPushButton*>(QStringLiteral("Salva")), Qt::LeftButton);
    });
    // Returns only after Salva has closed the form; the code 7 typed into Codice then shows as the
    // pending producer.
    press(Qt::Key_F3);
    EXPECT_EQ(mainField("numBolla")->text(), QStringLiteral("4711"));
    EXPECT_EQ(mainField("totPartita")->text(), QStringLiteral("1200"));
    EXPECT_EQ(window->hooks().pendingProducer(), 7);

    // A second opening that is cancelled: the number, the form's own lot data and the pending
    // producer must all keep the values saved above.
    whenShown<TModDati>(window.get(), [](TModDati& form) {
        typeInto(form, "Numero", QStringLiteral("9999"));
        typeInto(form, "Codice", QStringLiteral("8"));
        form.reject();
    });
    press(Qt::Key_F3);
    EXPECT_EQ(mainField("numBolla")->text(), QStringLiteral("4711"));
    EXPECT_EQ(window->findChild<TModDati*>()->lotData().number, QStringLiteral("4711"));
    EXPECT_EQ(window->hooks().pendingProducer(), 7);
}

TEST_F(Notes, EnterInTheMainLotFieldsHandsThemToTheLotData) {
    start();
    QLineEdit* number = mainField("numBolla");
    QLineEdit* lotTotal = mainField("totPartita");
    // Without the main window active, the typed keys and focus checks would not behave as they do
    // for the operator.
    QApplication::setActiveWindow(window.get());
    number->setFocus();
    QTest::keyClicks(number, QStringLiteral("815"));
    QTest::keyClick(number, Qt::Key_Return);
    EXPECT_TRUE(lotTotal->hasFocus());
    // Selecting all lets 950 replace the text the field already holds.
    lotTotal->selectAll();
    QTest::keyClicks(lotTotal, QStringLiteral("950"));
    QTest::keyClick(lotTotal, Qt::Key_Return);
    // After the lot total, Enter sends focus back to the number, closing the loop.
    EXPECT_TRUE(number->hasFocus());
    const LotData lot = window->findChild<TModDati*>()->lotData();
    EXPECT_EQ(lot.number, QStringLiteral("815"));
    EXPECT_EQ(lot.lotTotal, QStringLiteral("950"));
}

TEST_F(Notes, ProducerOfTheLotDataComesBackAtTheNextStart) {
    start();
    ASSERT_EQ(saveProducer(window->data(), 7, QStringLiteral("Rossi")), QString());
    ASSERT_TRUE(window->data().saveCurrentState({1, 7}));
    // Destroying the window ends this run, so the second start reads the producer and state saved
    // just above.
    window.reset();

    start();
    const LotData lot = window->findChild<TModDati*>()->lotData();
    EXPECT_EQ(lot.producerCode, QStringLiteral("7"));
    EXPECT_EQ(lot.producerName, QStringLiteral("Rossi"));
    EXPECT_EQ(lot.lotTotal, QStringLiteral("0"));
    EXPECT_EQ(window->hooks().pendingProducer(), 7);
}

TEST_F(Notes, NoteTypedInKilogramsThroughTheMenuIsStoredInGrams) {
    // With this setting the totals-unit labels must read Kg.
    start(QStringLiteral("\"totaligrammi\"=\"0\"\n"));
    whenShown<TNewBolla>(window.get(), [](TNewBolla& editor) {
        EXPECT_EQ(editor.windowTitle(), QStringLiteral("Nuova Bolla N:  1"));
        // Only labels flagged with kTotalsUnitProperty are the unit labels; the others are
        // skipped.
        for (QLabel* label : editor.findChildren<QLabel*>()) {
            if (label->property(kTotalsUnitProperty).toBool()) {
                EXPECT_EQ(label->text(), QStringLiteral("Kg"));
            }
        }
        typeInto(editor, "Numero", QStringLiteral("12"));
        typeInto(editor, "TotC1Q1", QStringLiteral("1.5"));
        // Leaving the field reformats it, padded on the left to six characters.
        QTest::keyClick(field(editor, "TotC1Q1"), Qt::Key_Tab);
        EXPECT_EQ(field(editor, "TotC1Q1")->text(), QStringLiteral("   1.5"));
        QTest::mouseClick(editor.findChild<QPushButton*>(QStringLiteral("Salva")), Qt::LeftButton);
    });
    window->findChild<QAction*>(QStringLiteral("NuovaBolla"))->trigger();
    const std::optional<NoteView> note = window->data().findNote(1);
    ASSERT_TRUE(note);
    EXPECT_EQ(note->note.bolla, QStringLiteral("12"));
    // The 1.5 typed in kilograms is stored as 1500 grams in the first total.
    EXPECT_EQ(note->note.totals.tot[0][0], 1500);
    EXPECT_TRUE(boxes.errors.isEmpty()) << boxes.errors.join('\n').toStdString();
}

} // namespace
