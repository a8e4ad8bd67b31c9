#pragma once

#include <QDialog>
#include <QStringList>

class QGridLayout;
class QLabel;
class QListWidget;

// The Italian texts of a kind of list and the context they are translated in.
struct ChoiceTexts {
    const char* context;
    const char* title;
    const char* prompt;
    const char* countCaption;
};

// A list the operator picks one line from: a prompt, the number of lines and the lines. A click
// on a line (or Enter on it) chooses it and closes the list with OK; any other close is a cancel.
// The program, note and producer lists are all of this kind.
class ChoiceList : public QDialog {
    Q_OBJECT
public:
    explicit ChoiceList(const ChoiceTexts& texts, QWidget* parent = nullptr);

    // Fills the list; the count shows right-aligned in four places.
    void setLines(const QStringList& lines);
    // The line chosen at the last OK, counted from 0; -1 when none.
    int chosen() const { return chosen_; }

    int exec() override;

protected:
    // Rows below the list are free for what a kind of list adds.
    QGridLayout* grid() const { return grid_; }
    // Sets every text in the language in force; a kind of list that adds texts extends it.
    virtual void retranslate();
    void changeEvent(QEvent* event) override;

private:
    void choose(int row);

    ChoiceTexts texts_;
    QGridLayout* grid_ = nullptr;
    QLabel* prompt_ = nullptr;
    QLabel* countCaption_ = nullptr;
    QListWidget* list_ = nullptr;
    QLabel* count_ = nullptr;
    int chosen_ = -1;
};
