#pragma once

#include <QDialog>
#include <QStringList>

class QLabel;
class QListWidget;

// The program list: one line per program and the count. A click on a line (or Enter on it)
// chooses it and closes the list with OK; any other close is a cancel.
class TListaProgrammi : public QDialog {
    Q_OBJECT
public:
    explicit TListaProgrammi(QWidget* parent = nullptr);

    // Fills the list; the count shows right-aligned in four places.
    void setLines(const QStringList& lines);
    // The line chosen at the last OK, counted from 0; -1 when none.
    int chosen() const { return chosen_; }

    int exec() override;

private:
    void choose(int row);

    QListWidget* list_ = nullptr;
    QLabel* count_ = nullptr;
    int chosen_ = -1;
};
