#pragma once

#include <QString>

// The values of the section "orv" that open something: the service password and the web view's
// access token. Each is held as a hash, yet none goes on a stick (a backup leaves it out, a
// restore never takes it: the machine keeps its own) nor into kl2.log, which says only that it
// changed. Names are compared as the section compares them, without regard to case.
bool isSecretSetting(const QString& name);
