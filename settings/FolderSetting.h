#pragma once

#include <QString>

// The folder a folder setting (`direxp`, `dirpdf`) names, on this system: a Windows form keeps
// its meaning, "\" becoming "/" and a drive letter the root, so the factory "c:\camp" is /camp.
QString settingFolder(const QString& setting);
