#pragma once

#include "FixedTexts.h"
#include "InstallationValues.h"

#include <QDialog>
#include <array>
#include <functional>
#include <vector>

struct MachineSettings;
class QComboBox;
class QGridLayout;
class QLabel;
class QLineEdit;
class QPushButton;
class QToolButton;

// "Installazione": how this machine is built (ports, lines, cups, encoder windows, calibration
// factors, line qualities, tare and end of sample) and the office's web view (port, address and a
// new access token), as the technician sets it up. "Salva" takes
// the values only when every one fits the field the controller reads it from; otherwise it names
// the fields and their ranges and the dialog stays open with what was typed. Any other close
// cancels.
class TInstallazione : public QDialog {
    Q_OBJECT
public:
    // Shows why "Salva" refused the values.
    using Refusal = std::function<void(const QString& message)>;
    // Prints the installation report from the values shown.
    using Print = std::function<void()>;

    explicit TInstallazione(QWidget* parent = nullptr);

    void setRefusal(Refusal refusal) { refuse_ = std::move(refusal); }
    // "Stampa" is offered once there is a way to print.
    void setPrint(Print print);

    // Fills the controls from the settings. The two three-step magnet items are offered on the
    // boards that have them (above code 1) until removeThreeStepItems.
    void fill(const MachineSettings& settings, bool magnetThreeStep, bool threeStepBoard);
    void removeThreeStepItems();

    // Reads the controls into the settings and the three-step magnet choice; the message names
    // every value that does not fit its field (nothing is changed then), empty when all fit. A web
    // token made since fill is read back as its hash.
    QString readBack(MachineSettings& settings, bool& magnetThreeStep) const;

    bool rightDirection() const { return right_; }
    // What the controls show now, typed texts as typed, for the installation report.
    InstallationValues shownValues() const;

protected:
    void changeEvent(QEvent* event) override;

private:
    // "variabile" and "100%"; the boards above code 1 add the same two in three steps.
    static constexpr int kMagnetItems = 2;

    // Every text of the dialog in the language in force.
    void retranslate();
    QComboBox* list(const QString& name, const QStringList& items);
    QLineEdit* edit(const QString& name, int maxLength);
    QLabel* addRow(QGridLayout* grid, int row, const char* caption, QWidget* field);
    QWidget* buildMachine();
    QWidget* buildLines();
    QWidget* buildTare();
    QWidget* buildExits();
    QWidget* buildWebAccess();
    // "Genera chiave": a new token, shown once; only its hash is kept, for readBack.
    void makeWebToken();
    // A number field: its edit, how it is read and shown, what it may hold, the setting it is.
    struct NumberField;
    std::vector<NumberField> numberFields() const;
    // Every value that does not fit its field, with its range, one per line; empty when all fit.
    QString refusedValues() const;
    void showDirection();
    void save();

    FixedTexts texts_{"TInstallazione"};
    std::array<QLabel*, 4> lineCaptions_{};
    std::array<QLabel*, 30> exitCaptions_{};
    Refusal refuse_;
    Print print_;
    QPushButton* printButton_ = nullptr;
    std::array<QComboBox*, 3> ports_{};
    QComboBox* lines_ = nullptr;
    QComboBox* exits_ = nullptr;
    QComboBox* magnet_ = nullptr;
    std::array<QComboBox*, 4> qualities_{};
    QComboBox* tare_ = nullptr;
    QLineEdit* cups_ = nullptr;
    QLineEdit* encoderZero_ = nullptr;
    std::array<QLineEdit*, 4> windowStart_{};
    std::array<QLineEdit*, 4> windowEnd_{};
    std::array<QLineEdit*, 4> kappa_{};
    QLineEdit* magnetOpening_ = nullptr;
    QLineEdit* sampleEndDelay_ = nullptr;
    std::array<QLineEdit*, 30> exitDistance_{};
    QLineEdit* tareDelay_ = nullptr;
    QLineEdit* sampleEndDistance_ = nullptr;
    QLineEdit* sampleEndDuration_ = nullptr;
    QLineEdit* magnetTime_ = nullptr;
    QToolButton* direction_ = nullptr;
    bool right_ = false;
    QLineEdit* webPort_ = nullptr;
    QLineEdit* webBind_ = nullptr;
    QLineEdit* webCert_ = nullptr;
    QLineEdit* webKey_ = nullptr;
    // The hash of the token made since fill; empty when none was.
    QString webTokenHash_;
};
