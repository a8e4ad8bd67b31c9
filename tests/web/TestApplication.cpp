#include "TestApplication.h"

#include <QGuiApplication>

namespace {

// Sockets and the server's thread need one application object for the whole test program.
const auto* const kRegistered =
    ::testing::AddGlobalTestEnvironment(new ApplicationEnvironment<QGuiApplication>("web_tests"));

} // namespace
