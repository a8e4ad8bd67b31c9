#include "TestApplication.h"

#include <QApplication>

namespace {

// Widgets, printers and sockets need one application object for the whole test program.
const auto* const kRegistered =
    ::testing::AddGlobalTestEnvironment(new ApplicationEnvironment<QApplication>("report_tests"));

} // namespace
