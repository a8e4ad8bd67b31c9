#pragma once

#include "ChoiceList.h"

class QCheckBox;

// The note list "Lista Bolle": one line per note and the count, with the check box "Partita"
// (Part) that printing reads and the hidden "Scarto" (Scart).
class TListaBolla : public ChoiceList {
    Q_OBJECT
public:
    explicit TListaBolla(QWidget* parent = nullptr);

    bool partita() const;
    void setPartita(bool checked);

protected:
    void retranslate() override;

private:
    QCheckBox* part_ = nullptr;
    QCheckBox* scart_ = nullptr;
};
