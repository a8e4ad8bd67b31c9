#include "TestApplication.h"

#include <QCoreApplication>

namespace {

// Sockets and the server's thread need one application object for the whole test program.
const auto* const kRegistered =
    ::testing::AddGlobalTestEnvironment(new ApplicationEnvironment<QCoreApplication>("web_tests"));

} // namespace
