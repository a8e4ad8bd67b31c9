#pragma once

#include "clPellix.h"

#include <QDialog>
#include <array>

class QCheckBox;

// The reject station's error map: one check box per error code the operator can see, ticked
// when the station has reported that code since the program started.
class TErr_map : public QDialog {
    Q_OBJECT
public:
    explicit TErr_map(QWidget* parent = nullptr);

    void showFlags(const std::array<bool, cPellix::kErrorCodes>& flags);

private:
    std::array<QCheckBox*, 12> boxes_{};
};
