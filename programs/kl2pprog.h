#pragma once

#include "ApplySettings.h"

#include <QDialog>
#include <array>
#include <functional>

class QCheckBox;
class QComboBox;
class QFormLayout;
class QGroupBox;
class QLineEdit;
class QPushButton;
class QSpinBox;

// "Parametri  Programma": the run parameters every program shares, kept in the machine settings.
// The totals refresh value takes effect as soon as it is changed; everything else only on
// "Salva".
class TParProg : public QDialog, public SettingsListener {
    Q_OBJECT
public:
    // Asks for a folder, starting from the one given; empty when the operator cancels.
    using FolderChoice = std::function<QString(QWidget* parent, const QString& start)>;

    explicit TParProg(MachineSettings& settings, QWidget* parent = nullptr);

    // The refresh value follows the settings each time they are applied.
    void settingsApplied(const MachineSettings& settings) override;
    // Fills the window from the settings and shows it; on "Salva" writes it back into them and
    // returns true. Archiving cannot be switched while a lot is in progress.
    bool edit(bool lotInProgress);
    // The totals refresh value in use.
    int refreshValue() const;
    void setFolderChoice(FolderChoice choice) { chooseFolder_ = std::move(choice); }

signals:
    void refreshValueChanged(int value);

protected:
    void changeEvent(QEvent* event) override;

private:
    void retranslate();
    QCheckBox* flag(const QString& name, QWidget* parent);
    QSpinBox* spinner(const QString& name, const QString& textName, QWidget* parent);
    void browse();

    MachineSettings& settings_;
    FolderChoice chooseFolder_;
    QGroupBox* flags_ = nullptr;
    QGroupBox* limits_ = nullptr;
    QFormLayout* fields_ = nullptr;
    QFormLayout* limitRows_ = nullptr;
    QPushButton* browse_ = nullptr;
    QPushButton* save_ = nullptr;
    QCheckBox* archive_ = nullptr;
    QCheckBox* printNote_ = nullptr;
    QCheckBox* remote_ = nullptr;
    QCheckBox* printGrams_ = nullptr;
    QCheckBox* autoEnd_ = nullptr;
    QSpinBox* refresh_ = nullptr;
    QComboBox* copies_ = nullptr;
    QLineEdit* exportFolder_ = nullptr;
    QLineEdit* pdfFolder_ = nullptr;
    std::array<QSpinBox*, 4> limitFields_{};
};
