/*
 * Tests the program file: writeProgramFile and programFileText turn programs into the text lines
 * of a versioned format, readProgramFile and readProgramFileAt parse them back, and the import and
 * choose commands carry the result into the archive. Every test runs against a fresh SQLite
 * archive in a temporary folder, through which records are stored, listed and fetched to compare
 * with what was written. Weights pass between units in the archive and grams in the file through
 * the weight step handed to both writing and reading, so a round trip uses the same step on both
 * sides. Damaged files are checked to be refused whole, with the first bad line named.
 */
#include "ProgramFile.h"
#include "DatabaseAlias.h"
#include "ProgramCommands.h"
#include "ProgramImport.h"
#include "ProgramSamples.h"
#include "ProgramStore.h"
#include "databaseacc.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTextStream>
#include <gtest/gtest.h>

#include <functional>
#include <sys/stat.h>

namespace {

// Programs written into a program file and read back, and files damaged a line at a time, with
// an archive of their own.
class ProgramFileTest : public ::testing::Test {
protected:
    // The fixture's archive is orvdata in the temporary folder; a test that needs a second, empty
    // archive opens it under another name in the same folder.
    void SetUp() override {
        ASSERT_TRUE(folder.isValid());
        ASSERT_TRUE(open(data, QStringLiteral("orvdata")));
    }

    // A failed open is recorded as a test failure with the archive's last error, and the result is
    // still returned so the caller can ASSERT on it and stop.
    bool open(TDataModule1& archive, const QString& name) {
        DatabaseAlias alias;
        alias.sqliteFile = folder.filePath(name);
        const bool opened = archive.open(alias);
        EXPECT_TRUE(opened) << archive.lastError().toStdString();
        return opened;
    }

    // sampleProgram with Q3 given a few calibres.
    static ProgramRecord program(const QString& code, int first = 50) {
        ProgramRecord p = sampleProgram(code, QStringLiteral("Programma ") + code, first);
        for (int i = 0; i < 4; ++i)
            p.thresholds[2][i] = QString::number(100 + 20 * i);
        p.names[2][0] = QStringLiteral("Extra");
        return p;
    }

    // QFile opened WriteOnly truncates, so any earlier file of that name is replaced; a failed
    // open is reported but the path is returned anyway.
    QString writeFile(const QByteArray& bytes, const QString& name = QStringLiteral("p.orvprog")) {
        QFile file(folder.filePath(name));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        return file.fileName();
    }

    // Codes in the order programList gives them; tests compare these lists between archives, so
    // they rely on that order being the same for the same programs.
    QStringList archivedCodes(TDataModule1& archive) {
        QStringList codes;
        for (const ProgramEntry& entry : programList(archive))
            codes << entry.code;
        return codes;
    }

    QTemporaryDir folder;
    TDataModule1 data;
};

TEST_F(ProgramFileTest, ExportedProgramsImportIntoAnEmptyArchiveUnchanged) {
    // Semicolons, backslashes, leading and trailing blanks and characters beyond ASCII go into the
    // description and into names, all of which must come back unchanged through the file's field
    // separators and escapes.
    ProgramRecord semicolons = program(QStringLiteral("07"));
    semicolons.description = QStringLiteral("Pere; Kaiser \\ più dolci; ÀÉÎÕÜ ß € Ελλ");
    semicolons.names[0][4] = QStringLiteral("a;b\\c");
    semicolons.names[1][14] = QStringLiteral(" ñé; ");
    semicolons.thresholds[1][15] = QStringLiteral("0");
    ProgramRecord blanks = program(QStringLiteral("42"), 100);
    blanks.description = QStringLiteral("  spazi  ");
    // Each weight step writes other grams and must read back the same controller units.
    for (const int step : {0, 1, 2, 10}) {
        SCOPED_TRACE(step);
        // Both programs are stored and fetched back first, so the comparison is with what the
        // archive holds rather than with the records as built here.
        ASSERT_EQ(storePrograms(data, {semicolons, blanks}), QString());
        QVector<ProgramRecord> archived;
        for (const QString& code : archivedCodes(data))
            archived << *findProgram(data, code);

        const QString path = folder.filePath(QStringLiteral("step%1.orvprog").arg(step));
        // Written and read with the same step, then imported through planImport and storePlan into
        // an archive that starts empty, so every program is added and none replaced.
        ASSERT_EQ(writeProgramFile(path, archived, step), QString());
        const ProgramFileReading reading = readProgramFileAt(path, step);
        ASSERT_EQ(reading.problem, QString());

        TDataModule1 empty;
        ASSERT_TRUE(open(empty, QStringLiteral("empty%1").arg(step)));
        ASSERT_EQ(storePlan(empty, planImport(empty, reading.programs)), QString());
        ASSERT_EQ(archivedCodes(empty), archivedCodes(data));
        // Whole records are compared, so any field changed by escaping, trimming or the grams
        // conversion fails under that program's code.
        for (const ProgramRecord& original : archived)
            EXPECT_EQ(*findProgram(empty, original.code), original) << original.code.toStdString();
    }
}

// At step 10 the 45 units of the first threshold are written as 0450, and the sample's next
// thresholds, 60 and 70 units, as 0600 and 0700; a quality with no thresholds still writes its
// line with every field empty, and the file closes with an end line giving the number of programs.
TEST_F(ProgramFileTest, GramsAreWrittenAsTheEditorShowsThem) {
    ProgramRecord p = program(QStringLiteral("03"));
    p.thresholds[0][0] = QStringLiteral("45");
    const QString text = QString::fromUtf8(programFileText({p}, 10));
    EXPECT_TRUE(text.startsWith(QStringLiteral("orv-programs 1\nprogram;03;Programma 03\n")));
    EXPECT_TRUE(text.contains(QStringLiteral("\nthresholds;1;0450;0600;0700;")));
    EXPECT_TRUE(text.contains(QStringLiteral("\nthresholds;2;;;;;;;;;;;;;;;;\n")));
    EXPECT_TRUE(text.endsWith(QStringLiteral("\nend;1\n")));
}

// What an import would refuse is not written either: the export names the program and the line
// that would be refused, and leaves the old file as it was.
TEST_F(ProgramFileTest, ExportRefusesAProgramTheImportWouldRefuse) {
    // The old file holds one known line, so after each refused export the test can check it was
    // neither replaced nor cut short.
    const QString path = writeFile("the old file\n");
    const auto changed = [](const std::function<void(ProgramRecord&)>& change) {
        ProgramRecord p = program(QStringLiteral("02"));
        change(p);
        return p;
    };
    // Each case spoils program 02 one way and names the weight step of the export. The line
    // numbers in the expected reasons are those of a file holding 02 alone, 2 for its program line
    // and 9 for its quality 4 names, though 02 is written after 01. A threshold of 1000 units at
    // step 10 is 10000 g, past the 9990 g that 999 units make; 46 characters is one past the
    // description limit.
    const struct {
        const char* name;
        ProgramRecord program;
        int weightStep;
        const char* why;
    } cases[] = {
        {"description too long",
         changed([](ProgramRecord& p) { p.description = QString(46, u'x'); }), 0,
         "Riga 2 del file: \"program;02;xxxx"},
        {"threshold beyond 999 units",
         changed([](ProgramRecord& p) { p.thresholds[1][3] = QStringLiteral("1000"); }), 10,
         "soglia 4: 10000 g supera il massimo di 9990 g"},
        {"threshold that is no number",
         changed([](ProgramRecord& p) { p.thresholds[0][0] = QStringLiteral("-5"); }), 0,
         "soglia 1: \"-5\" non è un numero intero di grammi"},
        {"bounds out of order",
         changed([](ProgramRecord& p) { p.thresholds[2][1] = QStringLiteral("90"); }), 0,
         "la soglia 2 (90) è più bassa della soglia 1 (100)"},
        {"a control character in a name",
         changed([](ProgramRecord& p) { p.names[3][2] = QStringLiteral("a\u0085b"); }), 0,
         "Il file non è di testo (riga 9)"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const QVector<ProgramRecord> programs{program(QStringLiteral("01")), c.program};
        // Program 01 is sound and handed over first, so the refusal must name 02, followed by two
        // blanks, rather than the first program given.
        const QString problem = writeProgramFile(path, programs, c.weightStep);
        EXPECT_TRUE(problem.startsWith(QStringLiteral("Il programma 02  ")))
            << problem.toStdString();
        EXPECT_TRUE(
            problem.contains(QStringLiteral(" verrebbe rifiutato alla lettura del file:\n")))
            << problem.toStdString();
        EXPECT_TRUE(problem.contains(QString::fromUtf8(c.why))) << problem.toStdString();
        QFile old(path);
        ASSERT_TRUE(old.open(QIODevice::ReadOnly));
        EXPECT_EQ(old.readAll(), QByteArray("the old file\n"));
    }
}

// The rename that puts a file in place would replace whatever has the name.
TEST_F(ProgramFileTest, ExportReplacesNothingButAFile) {
    // A named pipe and a directory occupy the names the export would write to; each export must be
    // refused with a message naming the path, and each must stay what it was.
    const QString fifo = folder.filePath(QStringLiteral("pipe.orvprog"));
    ASSERT_EQ(::mkfifo(fifo.toLocal8Bit().constData(), 0600), 0);
    const QString directory = folder.filePath(QStringLiteral("folder.orvprog"));
    ASSERT_TRUE(QDir().mkdir(directory));
    for (const QString& path : {fifo, directory}) {
        SCOPED_TRACE(path.toStdString());
        const QFileInfo before(path);
        EXPECT_EQ(writeProgramFile(path, {program(QStringLiteral("01"))}, 0),
                  QStringLiteral("%1 non è un file normale: non viene sostituito.").arg(path));
        const QFileInfo after(path);
        EXPECT_EQ(after.isDir(), before.isDir());
        EXPECT_FALSE(after.isFile());
    }
    // A refused export must leave no file matching *.orv-tmp-* behind in the folder.
    EXPECT_TRUE(QDir(folder.path()).entryList({QStringLiteral("*.orv-tmp-*")}).isEmpty())
        << "no temporary left";
}

// A sound file of two programs, and one line of it changed: every refusal names the first line
// it refuses, by number and text, and why, and reads no program.
TEST_F(ProgramFileTest, DamagedFileNamesTheFirstBadLineAndReadsNothing) {
    // At step 0 thresholds are written as their units, so program 01's first quality reads 50, 60
    // and so on, as the q1 line below spells out.
    const QByteArray sound =
        programFileText({program(QStringLiteral("01")), program(QStringLiteral("02"))}, 0);
    const QList<QByteArray> lines = sound.split('\n');
    // Lines of the sound file, from 1: the header, then 9 per program, then end.
    const auto changed = [&](int number, const QByteArray& text) {
        QList<QByteArray> copy = lines;
        copy[number - 1] = text;
        return copy.join('\n');
    };
    // The first thresholds line of program 01 with its sixteenth threshold left off, so a case can
    // append one of its own.
    const QByteArray q1 = "thresholds;1;50;60;70;80;90;100;110;120;130;140;150;160;170;180;190;";
    const struct {
        const char* name;
        QByteArray bytes;
        int line;
        const char* text;
        const char* why;
    } cases[] = {
        {"bad header", changed(1, "orv-programmi 1"), 1, "orv-programmi 1",
         "non è un file di programmi"},
        {"version zero", changed(1, "orv-programs 0"), 1, "orv-programs 0",
         "non è un file di programmi"},
        {"higher version", changed(1, "orv-programs 2"), 1, "orv-programs 2",
         "versione 2 del file, questo Orv legge fino alla 1"},
        {"threshold 1000", changed(4, q1 + "1000"), 4, "thresholds;1;50;",
         "soglia 16: 1000 g supera il massimo di 999 g"},
        {"threshold not whole", changed(4, q1 + "20.5"), 4, "thresholds;1;",
         "soglia 16: \"20.5\" non è un numero intero di grammi"},
        {"threshold beyond a whole number", changed(4, q1 + "99999999999"), 4, "thresholds;1;",
         "soglia 16: 99999999999 g supera il massimo di 999 g"},
        {"threshold with a sign", changed(4, q1 + "+190"), 4, "thresholds;1;",
         "soglia 16: \"+190\" non è un numero intero di grammi"},
        {"threshold with a blank", changed(4, q1 + " 190"), 4, "thresholds;1;",
         "soglia 16: \" 190\" non è un numero intero di grammi"},
        {"thresholds out of order",
         changed(13, "thresholds;1;50;60;70;65;90;100;110;120;130;140;150;160;170;180;190;200"), 13,
         "thresholds;1;50;60;70;65", "la soglia 4 (65) è più bassa della soglia 3 (70)"},
        {"required threshold empty", changed(4, q1), 4, q1.constData(),
         "la soglia 16 è obbligatoria"},
        {"missing code", changed(11, "program;;Programma 02"), 11, "program;;Programma 02",
         "il codice \"\" non è di due cifre da 01 a 99"},
        {"code 00", changed(2, "program;00;Zero"), 2, "program;00;Zero",
         "il codice \"00\" non è di due cifre da 01 a 99"},
        {"code 100", changed(2, "program;100;Cento"), 2, "program;100;Cento",
         "il codice \"100\" non è di due cifre da 01 a 99"},
        {"code of one digit", changed(2, "program;1;Uno"), 2, "program;1;Uno",
         "il codice \"1\" non è di due cifre da 01 a 99"},
        {"code with a sign", changed(2, "program;+1;Uno"), 2, "program;+1;Uno",
         "il codice \"+1\" non è di due cifre da 01 a 99"},
        {"code with a blank", changed(2, "program; 1;Uno"), 2, "program; 1;Uno",
         "il codice \" 1\" non è di due cifre da 01 a 99"},
        {"code of three digits", changed(2, "program;001;Uno"), 2, "program;001;Uno",
         "il codice \"001\" non è di due cifre da 01 a 99"},
        {"duplicate code", changed(11, "program;01;Ancora uno"), 11, "program;01;Ancora uno",
         "il codice 01 compare già alla riga 2"},
        {"description empty", changed(2, "program;01; "), 2, "program;01; ",
         "la descrizione è obbligatoria"},
        {"description too long", changed(2, "program;01;" + QByteArray(46, 'x')), 2,
         "program;01;xxxx", "la descrizione supera i 45 caratteri"},
        {"name too long", changed(5, "names;2;abcdefghijk;;;;;;;;;;;;;;"), 5, "names;2;abcdefghijk",
         "il nome del calibro 1 supera i 10 caratteri"},
        {"required name empty", changed(12, "names;1;a;;c;;;;;;;;;;;;"), 12, "names;1;a;;c",
         "il nome del calibro 2 è obbligatorio"},
        {"too few fields", changed(5, "names;2;;;;;;;;;;;;;;"), 5, "names;2;;",
         "la riga ha 16 campi invece di 17"},
        {"too many fields", changed(2, "program;01;Mele;Pere"), 2, "program;01;Mele;Pere",
         "la riga ha 4 campi invece di 3"},
        {"lines out of order", changed(3, lines[3]), 3, "thresholds;1;",
         "attesa la riga \"names;1\""},
        {"bad escape", changed(2, "program;01;Mele \\n"), 2, "program;01;Mele \\n",
         "una \"\\\" è seguita da un carattere diverso"},
        {"unknown line", changed(11, "programma;02;Pere"), 11, "programma;02;Pere",
         "attesa una riga \"program\" o \"end\""},
        {"end counts wrong", changed(20, "end;3"), 20, "end;3",
         "la riga \"end\" dichiara 3 programmi, il file ne contiene 2"},
        {"end count with a leading zero", changed(20, "end;02"), 20, "end;02",
         "la riga \"end\" dichiara 02 programmi, il file ne contiene 2"},
        {"end count with a trailing blank", changed(20, "end;2 "), 20, "end;2 ",
         "il numero di programmi \"2 \" della riga \"end\" non è un numero"},
        {"no program", "orv-programs 1\n# nothing yet\nend;0\n", 3, "end;0",
         "il file non contiene alcun programma"},
        {"line after end", sound + "program;03;Dopo\n", 21, "program;03;Dopo",
         "dopo la riga \"end\" non può esserci altro"},
        {"truncated at a line end", lines.mid(0, 16).join('\n') + '\n', 16, "names;3;",
         "il file finisce prima della riga \"end\": è troncato"},
        {"header only", "orv-programs 1\n", 1, "orv-programs 1",
         "il file finisce prima della riga \"end\": è troncato"},
        {"truncated inside a line", sound.left(sound.lastIndexOf("thresholds;2;") + 20), 15,
         "thresholds;2;;;;;;", "la riga ha 10 campi invece di 18"},
        {"comments count as lines",
         lines.mid(0, 1).join('\n') + "\n# a comment\n\n" + changed(2, "program;0x;Mele").mid(15),
         4, "program;0x;Mele", "il codice \"0x\" non è di due cifre da 01 a 99"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Every refusal must leave programs empty, even when programs before the bad line are
        // sound.
        const ProgramFileReading reading = readProgramFile(c.bytes, 0);
        EXPECT_TRUE(reading.programs.isEmpty());
        // The problem starts with the line number and the line's text in quotes; only the start of
        // that text is compared, so long lines need not be given whole.
        const QString expectedStart =
            QStringLiteral("Riga %1 del file: \"%2").arg(c.line).arg(QString::fromUtf8(c.text));
        EXPECT_TRUE(reading.problem.startsWith(expectedStart)) << reading.problem.toStdString();
        EXPECT_TRUE(reading.problem.contains(QString::fromUtf8(c.why)))
            << reading.problem.toStdString();
    }
}

// Here the reason opens the message instead of a quoted line: the file is refused as not text,
// naming the line that holds the bad bytes, or as too large.
TEST_F(ProgramFileTest, BinaryOrOversizedFilesAreRefusedWhole) {
    const QByteArray sound = programFileText({program(QStringLiteral("01"))}, 0);
    QByteArray oversized = sound;
    // Comment lines keep the padded file otherwise well formed, so only its size can be the
    // reason; the loop stops at the first size above kMostProgramFileBytes.
    while (oversized.size() <= kMostProgramFileBytes)
        oversized += "# padding padding padding padding padding padding padding padding\n";
    const qsizetype description = sound.indexOf("Programma 01") + 4;
    const struct {
        const char* name;
        QByteArray bytes;
        const char* why;
    } cases[] = {
        {"a NUL byte", QByteArray(sound).insert(40, '\0'), "Il file non è di testo (riga 3)"},
        {"no UTF-8", QByteArray(sound).insert(20, "\xff\xfe"), "Il file non è di testo (riga 2)"},
        // C1 controls (NEL, U+0085) and the line and paragraph separators are control characters
        // as much as those of C0.
        {"a C1 control in a description", QByteArray(sound).insert(description, "\xc2\x85"),
         "Il file non è di testo (riga 2)"},
        {"a C1 control in a name",
         QByteArray(sound).insert(sound.indexOf("names;1;") + 9, "\xc2\x9f"),
         "Il file non è di testo (riga 3)"},
        {"a line separator", QByteArray(sound).insert(description, "\xe2\x80\xa8"),
         "Il file non è di testo (riga 2)"},
        {"a paragraph separator", QByteArray(sound).insert(description, "\xe2\x80\xa9"),
         "Il file non è di testo (riga 2)"},
        // Format characters hide in a text or reorder it as shown; noncharacters are no text.
        {"a zero-width space", QByteArray(sound).insert(description, "\xe2\x80\x8b"),
         "Il file non è di testo (riga 2)"},
        {"a bidi override", QByteArray(sound).insert(description, "\xe2\x80\xae"),
         "Il file non è di testo (riga 2)"},
        {"a byte order mark inside a line",
         QByteArray(sound).insert(sound.indexOf("names;1;") + 9, "\xef\xbb\xbf"),
         "Il file non è di testo (riga 3)"},
        {"a byte order mark starting a later line",
         QByteArray(sound).insert(sound.indexOf("names;1;"), "\xef\xbb\xbf"),
         "Il file non è di testo (riga 3)"},
        {"the noncharacter U+FFFF", QByteArray(sound).insert(description, "\xef\xbf\xbf"),
         "Il file non è di testo (riga 2)"},
        {"the noncharacter U+FDD0", QByteArray(sound).insert(description, "\xef\xb7\x90"),
         "Il file non è di testo (riga 2)"},
        {"a plane's last noncharacter U+1FFFE",
         QByteArray(sound).insert(description, "\xf0\x9f\xbf\xbe"),
         "Il file non è di testo (riga 2)"},
        {"a picture", QByteArray("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16),
         "Il file non è di testo (riga 1)"},
        {"over 1 MB", oversized, "Il file supera 1048576 byte"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Going through a file on disk, so the size and text checks are those readProgramFileAt
        // makes.
        const ProgramFileReading reading = readProgramFileAt(writeFile(c.bytes), 0);
        EXPECT_TRUE(reading.programs.isEmpty());
        EXPECT_TRUE(reading.problem.startsWith(QString::fromUtf8(c.why)))
            << reading.problem.toStdString();
    }
}

// A byte order mark at the very start, CR LF line ends, a comment line and a line of blanks all
// read as the plain file, unlike a byte order mark later in the file, which the test above
// refuses.
TEST_F(ProgramFileTest, WindowsLineEndsAByteOrderMarkAndCommentsReadTheSame) {
    const QByteArray sound = programFileText({program(QStringLiteral("05"))}, 0);
    QByteArray windows = "\xEF\xBB\xBF" + sound;
    // The newline replace runs first; done after the next line, it would turn the inserted CR LF
    // into CR CR LF.
    windows.replace("\n", "\r\n");
    windows.replace("program;05", "# apples\r\n   \r\nprogram;05");
    const ProgramFileReading reading = readProgramFile(windows, 0);
    ASSERT_EQ(reading.problem, QString());
    ASSERT_EQ(reading.programs.size(), 1);
    EXPECT_EQ(reading.programs[0], program(QStringLiteral("05")));
}

// Written at step 0, so the file's grams are the units 100 to 250 as they stand.
TEST_F(ProgramFileTest, WeightsFollowTheEditorsRuleForTheMachinesStep) {
    ProgramRecord p = program(QStringLiteral("01"), 100);
    const QByteArray text = programFileText({p}, 0);
    // 100 g to 250 g: on a step of 10 they are 10 to 25 steps; a step of 3 takes 100 g off it.
    const ProgramFileReading tens = readProgramFile(text, 10);
    ASSERT_EQ(tens.problem, QString());
    EXPECT_EQ(tens.programs[0].thresholds[0][0], QStringLiteral("10"));
    EXPECT_EQ(tens.programs[0].thresholds[0][15], QStringLiteral("25"));
    // At step 3 the first threshold, 100 g, is no whole number of steps, and the file is refused.
    const ProgramFileReading threes = readProgramFile(text, 3);
    EXPECT_TRUE(threes.problem.contains(QStringLiteral("100 g non è un multiplo del passo di 3 g")))
        << threes.problem.toStdString();
}

// The archive already holds 09 as program builds it; the file brings 01, 02 and a different 09
// with its description emptied. Program lines fall at 2, 11 and 20, so the bad line is 20, and the
// refusal must leave only the old 09, unchanged.
TEST_F(ProgramFileTest, ABadProgramAfterGoodOnesStoresNone) {
    ASSERT_EQ(storeProgram(data, program(QStringLiteral("09"))), QString());
    QByteArray file = programFileText({program(QStringLiteral("01")), program(QStringLiteral("02")),
                                       program(QStringLiteral("09"), 60)},
                                      0);
    file.replace("program;09;Programma 09", "program;09;");
    QString err;
    QTextStream errStream(&err);
    EXPECT_FALSE(programsToImport(writeFile(file), 0, errStream));
    errStream.flush();
    EXPECT_TRUE(err.contains(QStringLiteral("Riga 20 del file"))) << err.toStdString();
    EXPECT_EQ(archivedCodes(data), QStringList{QStringLiteral("09")});
    EXPECT_EQ(*findProgram(data, QStringLiteral("09")), program(QStringLiteral("09")));
}

// Clearing the first calibre name of quality 1 makes program 03 one the archive refuses; coming
// after two sound programs, the empty archive afterwards shows that storePrograms stores all of a
// batch or none of it.
TEST_F(ProgramFileTest, AProgramTheArchiveRefusesStoresNoneOfTheOthers) {
    ProgramRecord refused = program(QStringLiteral("03"));
    refused.names[0][0].clear();
    EXPECT_NE(storePrograms(
                  data, {program(QStringLiteral("01")), program(QStringLiteral("02")), refused}),
              QString());
    EXPECT_TRUE(archivedCodes(data).isEmpty());
}

// The archive holds 01 described Vecchio; the file brings a new 01 with thresholds from 80, and
// 02. programsToImport parses the file, then importProgramsCommand stores the programs and reports
// 02 as added and 01 as replaced, giving its old description and the new one.
TEST_F(ProgramFileTest, ImportReplacesSameCodesAndSaysWhatItAddedAndReplaced) {
    ProgramRecord old = program(QStringLiteral("01"));
    old.description = QStringLiteral("Vecchio");
    ASSERT_EQ(storeProgram(data, old), QString());
    ProgramRecord replacing = program(QStringLiteral("01"), 80);
    replacing.description = QStringLiteral("Nuovo");
    const QString path = writeFile(programFileText({replacing, program(QStringLiteral("02"))}, 0));
    QString out;
    QString err;
    QTextStream outStream(&out);
    QTextStream errStream(&err);
    const std::optional<QVector<ProgramRecord>> programs = programsToImport(path, 0, errStream);
    ASSERT_TRUE(programs) << err.toStdString();
    ASSERT_TRUE(importProgramsCommand(data, path, *programs, outStream, errStream))
        << err.toStdString();
    outStream.flush();
    EXPECT_TRUE(out.contains(QStringLiteral("Aggiunti:\n02  Programma 02\n"))) << out.toStdString();
    EXPECT_TRUE(out.contains(QStringLiteral("Sostituiti:\n01  Vecchio (ora: Nuovo)\n")))
        << out.toStdString();
    EXPECT_EQ(*findProgram(data, QStringLiteral("01")), replacing);
    EXPECT_EQ(archivedCodes(data), (QStringList{QStringLiteral("01"), QStringLiteral("02")}));
}

// The saved state starts as program 2 with producer 17. A code the archive lacks and texts that
// are not two digits from 01 to 99 are each refused without touching the saved program; choosing
// 04 then saves program 4 and keeps the producer.
TEST_F(ProgramFileTest, ChosenProgramIsTheOneTheNextRunReloads) {
    ASSERT_EQ(storeProgram(data, program(QStringLiteral("04"))), QString());
    ASSERT_TRUE(data.saveCurrentState({2, 17}));
    QString out;
    QString err;
    QTextStream outStream(&out);
    QTextStream errStream(&err);
    for (const char* unknown : {"05", "0", "abc", "4"}) {
        EXPECT_FALSE(
            chooseProgramCommand(data, QString::fromLatin1(unknown), outStream, errStream));
        EXPECT_EQ(data.loadCurrentState().state.program, 2) << unknown;
    }
    errStream.flush();
    EXPECT_TRUE(err.contains(QStringLiteral("Il programma 05 non viene scelto: non è "
                                            "nell'archivio programmi")))
        << err.toStdString();
    // Written as the file writes it, or it is no code at all.
    EXPECT_TRUE(err.contains(QStringLiteral("Il programma 4 non viene scelto: non è un codice di "
                                            "due cifre da 01 a 99")))
        << err.toStdString();
    ASSERT_TRUE(chooseProgramCommand(data, QStringLiteral("04"), outStream, errStream));
    const CurrentStateRead kept = data.loadCurrentState();
    EXPECT_EQ(kept.state.program, 4);
    EXPECT_EQ(kept.state.producer, 17) << "the producer kept stays";
}

} // namespace
