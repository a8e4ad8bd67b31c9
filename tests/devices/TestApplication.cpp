#include <QCoreApplication>
#include <gtest/gtest.h>

namespace {

// The lanes hand results back through the event loop, which needs an application object; an
// unexpected error that a flow reports with qCritical fails the test that caused it.
class ApplicationEnvironment : public ::testing::Environment {
public:
    void SetUp() override {
        static int argc = 1;
        static char name[] = "devices_tests";
        static char* argv[] = {name, nullptr};
        app_ = new QCoreApplication(argc, argv);
        qInstallMessageHandler([](QtMsgType type, const QMessageLogContext&, const QString& text) {
            if (type == QtCriticalMsg || type == QtFatalMsg)
                ADD_FAILURE() << text.toStdString();
        });
    }
    void TearDown() override { delete app_; }

private:
    QCoreApplication* app_ = nullptr;
};

const auto* const kRegistered = ::testing::AddGlobalTestEnvironment(new ApplicationEnvironment);

} // namespace
