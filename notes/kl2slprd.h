#pragma once

#include "ChoiceList.h"

// The producer list "Lista Produttori": one line per producer and the count.
class TListaProduttori : public ChoiceList {
    Q_OBJECT
public:
    explicit TListaProduttori(QWidget* parent = nullptr);
};
