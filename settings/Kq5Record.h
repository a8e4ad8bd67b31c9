#pragma once

#include "SettingsOutcome.h"

#include <QByteArray>
#include <QString>

struct MachineSettings;

// The legacy configuration record kept for older service tools: exactly 151 ASCII bytes.
inline constexpr int kKq5RecordSize = 151;
inline constexpr char kKq5FileName[] = "kq5.cfg";

QByteArray kq5Record(const MachineSettings& settings);

// Writes the record over the start of kq5.cfg in the folder; an existing longer file keeps the
// bytes past the record. The file is replaced whole (writeFileAtomically): a failure leaves it as
// it was.
SettingsOutcome writeKq5File(const MachineSettings& settings, const QString& folder);
