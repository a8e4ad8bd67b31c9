/*
 * Checks kq5Record, which builds a record of fixed kKq5RecordSize bytes from MachineSettings, and
 * writeKq5File, which puts that record into kq5.cfg in a folder.
 */
#include "Kq5Record.h"
#include "MachineSettings.h"
#include "SettingsTestSupport.h"

#include <gtest/gtest.h>

namespace {

// Default record; its pieces add up to 4+1+2+4+1+1+4+2+16+16+32+6+2+60 = 151 bytes.
const QByteArray kDefaultRecord =
    QByteArray("1192") + "2" + "08" + "0100" + "1" + "1" + "SSSN" + "00" + "2080208020802080" +
    "1000100010001000" + QByteArray("1000").repeated(8) + "000000" + "50" + QByteArray(60, '0');

TEST(Kq5Record, DefaultsLaidOutIn151Bytes) {
    ASSERT_EQ(kDefaultRecord.size(), kKq5RecordSize);
    EXPECT_EQ(kq5Record(MachineSettings()), kDefaultRecord);
}

TEST(Kq5Record, APortOfTwoDigitsShiftsTheRestAndZeroFillsTheEnd) {
    // The size stays the same when a port changes. With porta_com 12, the expected bytes lose one
    // character near the front and gain one zero byte at the end; with both ports changed, they
    // lose two and gain two.
    const QByteArray shifted = kDefaultRecord.left(1) + kDefaultRecord.mid(2) + '\0';
    MachineSettings controller;
    controller.porta_com = 12;
    EXPECT_EQ(kq5Record(controller), shifted);

    MachineSettings both;
    both.porta_com = 12;
    both.porta_aux = -1;
    EXPECT_EQ(kq5Record(both), "19" + kDefaultRecord.mid(4) + QByteArray(2, '\0'));
}

TEST(Kq5Record, EncodesFlagsAndFields) {
    MachineSettings s;
    s.porta_com = 0;
    s.numlinee = 4;
    s.numtazze = 1234;
    s.tipoatt = 1;
    s.totaligrammi = 0;
    s.stampagrammi = 0;
    s.txremoto = 1;
    s.uscita[29] = 31;
    const QByteArray r = kq5Record(s);
    ASSERT_EQ(r.size(), kKq5RecordSize);
    EXPECT_EQ(r.left(13), "1092408123400");
    EXPECT_EQ(r.mid(13, 4), "NSSS");
    EXPECT_EQ(r.right(2), "31");
}

TEST(Kq5Record, OverwritesTheStartOfAnExistingFileOnly) {
    TempFolder folder;
    const QString path = folder.path("kq5.cfg");
    putFile(path, QByteArray(200, 'x'));
    ASSERT_TRUE(writeKq5File(MachineSettings(), folder.dir.path()).ok());
    // Only the first 151 of the 200 bytes change; the file is not truncated, so the last 49 stay.
    EXPECT_EQ(fileBytes(path), kDefaultRecord + QByteArray(49, 'x'));

    QFile::remove(path);
    ASSERT_TRUE(writeKq5File(MachineSettings(), folder.dir.path()).ok());
    EXPECT_EQ(fileBytes(path), kDefaultRecord);
}

} // namespace
