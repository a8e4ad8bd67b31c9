#pragma once

#include <QString>

// What a settings operation has to tell the operator; an empty message means it went well.
struct SettingsOutcome {
    QString error;

    bool ok() const { return error.isEmpty(); }
};
