/*
 * Checks how the list of serial ports is built. There are three parts: a join of the port numbers
 * that a predicate reports present, a sysfs probe that decides whether a ttyS entry is a fitted
 * UART, and links in a ports folder under the user's configuration directory. The sysfs and
 * configuration cases build their trees in temporary folders, so no real port is read.
 */
#include "SerialPortList.h"

#include <QDir>
#include <QFile>
#include <QStringList>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <cstdlib>

namespace {

TEST(SerialPortList, JoinsPresentNumbersInOrder) {
    const struct {
        std::vector<int> present;
        QString list;
    } cases[] = {{{}, QString()}, {{1}, "1"}, {{1, 3, 12, 99}, "1,3,12,99"}};
    for (const auto& c : cases) {
        // The predicate stands in for probing each port number. The expected lists are ascending
        // numbers joined by commas with no spaces, and no present port gives an empty string.
        const auto present = [&](int n) {
            return std::find(c.present.begin(), c.present.end(), n) != c.present.end();
        };
        EXPECT_EQ(listSerialPorts(present), c.list);
    }
}

TEST(SerialPortList, AUartCountsWhenSysfsShowsItsDeviceAndAKnownType) {
    const struct {
        const char* name;
        bool device;
        const char* type; // nullptr: no type file
        bool fitted;
    } cases[] = {
        {"ttyS0", true, "4\n", true},        {"ttyS1", true, "0\n", false},
        {"ttyS2", false, "4\n", false},      {"ttyS3", true, nullptr, false},
        {"ttyS4", true, "unknown\n", false},
    };
    QTemporaryDir sysfs;
    for (const auto& c : cases) {
        const QString entry = sysfs.filePath(QString::fromLatin1(c.name));
        // Only an entry marked as having a device gets a device subfolder. ttyS2 therefore has a
        // known type but no device, and must not count.
        ASSERT_TRUE(QDir().mkpath(c.device ? entry + "/device" : entry));
        if (c.type != nullptr) {
            QFile type(entry + "/type");
            ASSERT_TRUE(type.open(QIODevice::WriteOnly));
            type.write(c.type);
        }
    }
    for (const auto& c : cases) {
        EXPECT_EQ(uartFitted(sysfs.path().toStdString(), c.name), c.fitted) << c.name;
    }
    // A name with no entry at all in the tree is not fitted either.
    EXPECT_FALSE(uartFitted(sysfs.path().toStdString(), "ttyS9"));
}

TEST(SerialPortList, LinkInThePortsFolderCountsWhenItsDeviceExists) {
    QTemporaryDir config;
    const QByteArray previous = qgetenv("XDG_CONFIG_HOME");
    // Points the configuration lookup at the temporary folder so the ports folder is read from
    // there. The old value is put back at the end of the test.
    qputenv("XDG_CONFIG_HOME", config.path().toUtf8());
    const QString ports = config.filePath(QStringLiteral("Quarvel/ports"));
    ASSERT_TRUE(QDir().mkpath(ports));
    // COM42 links to a device that exists and COM43 to a path never created, so only 42 should be
    // listed, taken from the digits after COM.
    QFile::link(QStringLiteral("/dev/null"), ports + QStringLiteral("/COM42"));
    QFile::link(config.filePath(QStringLiteral("gone")), ports + QStringLiteral("/COM43"));

    const QStringList listed = listSerialPorts().split(',');
    EXPECT_TRUE(listed.contains(QStringLiteral("42"))) << listed.join(',').toStdString();
    EXPECT_FALSE(listed.contains(QStringLiteral("43")));
    qputenv("XDG_CONFIG_HOME", previous);
}

} // namespace
