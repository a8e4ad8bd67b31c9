#pragma once

#include "ApplySettings.h"
#include "ProgramRecord.h"

#include <QDialog>
#include <array>
#include <functional>

class QLabel;
class QLineEdit;
class QPushButton;
class QTabWidget;

// What the editor holds, read back as a program: names as typed, threshold i from the lower
// bound of calibre i (threshold 16 from the upper bound of calibre 15), in controller units.
// problem names the first weight field that storedWeight refuses; the program is then not to be
// stored.
struct EditorReading {
    ProgramRecord program;
    QString problem;
};

// The program editor: code, description and, on one page per quality, the name and the lower and
// upper bound of each calibre. Weight fields are fixed-width digit fields in overwrite mode, as
// wide as 999 steps in grams; a weight loaded is shown whole, and one left is checked and brought
// to the step (ProgramWeights.h). While the operator edits, the upper bound of calibre c and the
// lower bound of calibre c + 1 are one threshold and follow each other. A calibre whose upper bound
// is below its lower bound is marked (and its page with it) without stopping the operator. "Salva"
// closes with OK.
class TNewProgram : public QDialog, public SettingsListener {
    Q_OBJECT
public:
    using ErrorBox = std::function<void(const QString& text)>;

    explicit TNewProgram(ErrorBox errorBox, QWidget* parent = nullptr);

    void settingsApplied(const MachineSettings& settings) override;
    void setWeightStep(int weightStep);

    // Empties description, names and weights; the code keeps its text.
    void clearProgram();
    // Puts the program into the fields, bounds in editor grams.
    void showProgram(const ProgramRecord& program);
    EditorReading readProgram() const;
    QString code() const;
    void setCode(const QString& code);
    void setCodeEditable(bool editable);
    // True when calibre c (1-15) of quality q (1-4) is marked as out of order.
    bool isMarkedOutOfOrder(int quality, int calibre) const;

    int exec() override;
    void done(int result) override;

protected:
    void changeEvent(QEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    struct ColumnHeads {
        QLabel* calibre = nullptr;
        QLabel* weight = nullptr;
    };
    struct Calibre {
        QLineEdit* name = nullptr;
        QLineEdit* lower = nullptr;
        QLineEdit* upper = nullptr;
    };

    void retranslate();
    QWidget* buildPage(int quality);
    QLineEdit* weightField(const QString& name, QWidget* page);
    void linkWeights(int quality, int calibre);
    void weightChanged(QLineEdit* field, QLineEdit* partner);
    void weightLeft(QLineEdit* field, int quality, int calibre, bool upper);
    void markOrder();

    ErrorBox errorBox_;
    int weightStep_ = 0;
    // Off while a program is put into the fields, so that bounds do not overwrite each other.
    bool linking_ = true;
    // From OK, Escape or the window's close until the editor is shown again: a field that loses
    // the focus meanwhile is read by the store, or by no one, and named by no box of its own.
    bool closing_ = false;
    QLabel* codeLabel_ = nullptr;
    QLabel* descriptionLabel_ = nullptr;
    std::array<ColumnHeads, kProgramQualities> columnHeads_{};
    QLineEdit* code_ = nullptr;
    QLineEdit* description_ = nullptr;
    QTabWidget* pages_ = nullptr;
    QPushButton* save_ = nullptr;
    std::array<std::array<Calibre, kProgramCalibres>, kProgramQualities> calibres_{};
};
