#pragma once

#include "ChoiceList.h"

// The program list: one line per program ("05  Mele") and the count.
class TListaProgrammi : public ChoiceList {
    Q_OBJECT
public:
    explicit TListaProgrammi(QWidget* parent = nullptr);
};
