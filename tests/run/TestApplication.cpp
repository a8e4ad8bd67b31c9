#include "TestApplication.h"

#include <QApplication>

namespace {

// Widgets need one application object for the whole test program.
const auto* const kRegistered =
    ::testing::AddGlobalTestEnvironment(new ApplicationEnvironment<QApplication>(
        "run_tests", [] { QApplication::setApplicationName(QStringLiteral("Orvessa")); }));

} // namespace
