#pragma once

#include "SettingsTree.h"

#include <QString>

// Where the company key "Quarvel" is kept. The file store serves Linux; a registry store can take
// its place on Windows without its users noticing.
class ISettingsStore {
public:
    virtual ~ISettingsStore() = default;

    // The whole company key. A store that was never written reads as an empty tree. On failure the
    // message says where the store is unreadable (for a file: its path and line).
    virtual bool read(SettingsTree& tree, QString& error) const = 0;

    // Replaces the company key with the tree in one step: afterwards either all of the tree is
    // stored or the previous contents are, never a mixture.
    virtual bool write(const SettingsTree& tree, QString& error) = 0;
};
