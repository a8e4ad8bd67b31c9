#include "TestApplication.h"

#include <QCoreApplication>

namespace {

// The lanes hand results back through the event loop, which needs an application object; an
// unexpected error that a flow reports with qCritical fails the test that caused it.
const auto* const kRegistered = ::testing::AddGlobalTestEnvironment(
    new ApplicationEnvironment<QCoreApplication>("devices_tests", [] {
        qInstallMessageHandler([](QtMsgType type, const QMessageLogContext&, const QString& text) {
            if (type == QtCriticalMsg || type == QtFatalMsg)
                ADD_FAILURE() << text.toStdString();
        });
    }));

} // namespace
