#include "LanguageModule.h"
#include "ModalWindow.h"
#include "OperatorBoxes.h"
#include "WindowTexts.h"

#include <QMessageBox>
#include <QPushButton>
#include <QTest>

namespace {

struct QuestionCase {
    const char* name;
    const char* module;
    const char* yes;
    const char* no;
};

class QuestionBox : public ::testing::TestWithParam<QuestionCase> {};

// The program's question reads its buttons in the language of the question, Greek included, for
// which Qt has no translation of its own Yes and No; each button gives its own answer, and so
// does its accelerator.
TEST_P(QuestionBox, ButtonsReadInTheLanguageAndGiveTheirAnswer) {
    const QuestionCase& c = GetParam();
    InstalledLanguageModule module(QLatin1String(c.module));
    takeLanguageChange();
    QObject owner;
    MessageBoxes boxes;
    QStringList buttons;
    const auto answer = [&](const char* button) {
        whenShown<QMessageBox>(&owner, [&buttons, button](QMessageBox& box) {
            buttons.clear();
            for (const QAbstractButton* shown : box.buttons())
                buttons << shown->text();
            QTest::mouseClick(box.findChild<QPushButton*>(QLatin1String(button)), Qt::LeftButton);
        });
        return boxes.question(QStringLiteral("?"));
    };
    EXPECT_TRUE(answer("Yes"));
    EXPECT_EQ(buttons, (QStringList{QString::fromUtf8(c.yes), QString::fromUtf8(c.no)}));
    EXPECT_FALSE(answer("No"));

    // The keys: Alt and the letter of "No", then Escape, which answers No too.
    const auto typed = [&](int key, Qt::KeyboardModifiers modifiers) {
        whenShown<QMessageBox>(&owner, [key, modifiers](QMessageBox& box) {
            QTest::keyClick(&box, static_cast<Qt::Key>(key), modifiers);
        });
        return boxes.question(QStringLiteral("?"));
    };
    const QString no = QString::fromUtf8(c.no);
    const QChar letter = no.at(no.indexOf(u'&') + 1).toUpper();
    EXPECT_FALSE(typed(letter.unicode(), Qt::AltModifier));
    EXPECT_FALSE(typed(Qt::Key_Escape, Qt::NoModifier));
    const QString yes = QString::fromUtf8(c.yes);
    EXPECT_TRUE(typed(yes.at(yes.indexOf(u'&') + 1).toUpper().unicode(), Qt::AltModifier));
}

INSTANTIATE_TEST_SUITE_P(Languages, QuestionBox,
                         ::testing::Values(QuestionCase{"Italian", "ITA", "&Sì", "&No"},
                                           QuestionCase{"German", "DEU", "&Ja", "&Nein"},
                                           QuestionCase{"Greek", "ELL", "Ναι (&N)", "Όχι (&O)"}),
                         [](const ::testing::TestParamInfo<QuestionCase>& info) {
                             return info.param.name;
                         });

} // namespace
