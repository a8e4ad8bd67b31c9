#include "NotesFixture.h"

#include <QClipboard>

namespace {

// "Dati Bolla" and the main window's two lot fields bound to it, driven by the keys.
class LotDataForm : public NotesFixture {
protected:
    void SetUp() override {
        NotesFixture::SetUp();
        number = new QLineEdit(&window);
        lotTotal = new QLineEdit(QStringLiteral("0"), &window);
        lotTotal->move(0, 40);
        // The window is already up: fields added now show only when told to.
        number->show();
        lotTotal->show();
        notes.lotData().bindMainFields(number, lotTotal);
    }

    QLineEdit* number = nullptr;
    QLineEdit* lotTotal = nullptr;
};

// Enter brings the focus to the lot total holding its "0": what is typed replaces it, up to six
// digits; a seventh, typed or pasted, is refused rather than cut from the number.
TEST_F(LotDataForm, EnterSelectsTheLotTotalAndALongerOneIsRefused) {
    whenShown<TModDati>(&window, [](TModDati& form) {
        auto* formNumber = child<QLineEdit>(form, QStringLiteral("Numero"));
        auto* formTotal = child<QLineEdit>(form, QStringLiteral("totPartita"));
        EXPECT_EQ(formTotal->text(), QStringLiteral("0"));
        QTest::keyClicks(formNumber, QStringLiteral("4711"));
        QTest::keyClick(formNumber, Qt::Key_Return);
        EXPECT_TRUE(formTotal->hasFocus());
        QTest::keyClicks(formTotal, QStringLiteral("1500007"));
        EXPECT_EQ(formTotal->text(), QStringLiteral("150000"));
        const auto paste = [formTotal](const QString& text) {
            QApplication::clipboard()->setText(text);
            formTotal->selectAll();
            formTotal->paste();
        };
        paste(QStringLiteral("1234567"));
        EXPECT_EQ(formTotal->text(), QStringLiteral("150000"));
        paste(QStringLiteral("654321"));
        EXPECT_EQ(formTotal->text(), QStringLiteral("654321"));
        save(form);
    });
    notes.editLotData();
    EXPECT_EQ(notes.lotData().lotData().lotTotal, QStringLiteral("654321"));
    EXPECT_EQ(lotTotal->text(), QStringLiteral("654321"));
}

TEST_F(LotDataForm, EnterInTheMainNumberSelectsTheMainLotTotal) {
    QApplication::setActiveWindow(&window);
    number->setFocus();
    QTest::keyClicks(number, QStringLiteral("815"));
    QTest::keyClick(number, Qt::Key_Return);
    EXPECT_TRUE(lotTotal->hasFocus());
    QTest::keyClicks(lotTotal, QStringLiteral("1500"));
    EXPECT_EQ(lotTotal->text(), QStringLiteral("1500"));
    QTest::keyClick(lotTotal, Qt::Key_Return);
    const LotData lot = notes.lotData().lotData();
    EXPECT_EQ(lot.number, QStringLiteral("815"));
    EXPECT_EQ(lot.lotTotal, QStringLiteral("1500"));
}

// A click brings the focus to the lot total as Enter does: the "0" it holds is replaced by what
// is typed, never followed by it.
TEST_F(LotDataForm, AClickSelectsTheLotTotal) {
    QApplication::setActiveWindow(&window);
    number->setFocus();
    QTest::mouseClick(lotTotal, Qt::LeftButton);
    EXPECT_TRUE(lotTotal->hasFocus());
    QTest::keyClicks(lotTotal, QStringLiteral("1500"));
    EXPECT_EQ(lotTotal->text(), QStringLiteral("1500"));
    // A click on the text itself, which the focus has just selected.
    number->setFocus();
    QTest::mouseClick(lotTotal, Qt::LeftButton, {}, QPoint(6, lotTotal->height() / 2));
    QTest::keyClicks(lotTotal, QStringLiteral("7"));
    EXPECT_EQ(lotTotal->text(), QStringLiteral("7"));
}

// A lot total handed back by a restart is never cut, whatever its length.
TEST_F(LotDataForm, LotTotalPutBackIsKeptWhole) {
    notes.lotData().setLotData({QStringLiteral("1"), {}, {}, {}, QStringLiteral("12345678")});
    EXPECT_EQ(notes.lotData().lotData().lotTotal, QStringLiteral("12345678"));
}

} // namespace
