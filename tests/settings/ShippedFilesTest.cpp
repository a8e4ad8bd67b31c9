#include "ShippedFiles.h"

#include "InformationOptions.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cstdio>
#include <fcntl.h>
#include <unistd.h>
#include <vector>

namespace {

// A tree of files under a temporary folder, the program in one of its folders; every path is
// relative to the tree's root.
struct Layout {
    const char* name;
    std::vector<const char*> files;
    const char* programFolder;
    const char* modules;
    const char* manual;
    const char* picture;
};

void PrintTo(const Layout& layout, std::ostream* os) {
    *os << layout.name;
}

class ShippedFiles : public testing::TestWithParam<Layout> {
protected:
    void SetUp() override {
        ASSERT_TRUE(root_.isValid());
        ASSERT_TRUE(QDir(root_.path()).mkpath(QLatin1String(GetParam().programFolder)));
        for (const char* file : GetParam().files) {
            const QString path = at(file);
            ASSERT_TRUE(QDir().mkpath(QFileInfo(path).path()));
            QFile made(path);
            ASSERT_TRUE(made.open(QIODevice::WriteOnly)) << file;
        }
    }

    QString at(const char* relative) const {
        return QDir::cleanPath(root_.filePath(QLatin1String(relative)));
    }

    QTemporaryDir root_;
};

TEST_P(ShippedFiles, FoundWhereTheLayoutHasThem) {
    const QString program = at(GetParam().programFolder);
    EXPECT_EQ(languageModulesFolder(program), at(GetParam().modules));
    EXPECT_EQ(shippedPath(QStringLiteral("help"), program), at(GetParam().manual));
    EXPECT_EQ(shippedPath(QStringLiteral("encrigth.bmp"), program), at(GetParam().picture));
}

INSTANTIATE_TEST_SUITE_P(
    Layouts, ShippedFiles,
    testing::Values(
        Layout{"Installed",
               {"bin/Orv", "share/orv/kl2.ITA", "share/orv/kl2.ENG", "share/orv/help/Orv.html",
                "share/orv/encrigth.bmp"},
               "bin",
               "share/orv",
               "share/orv/help",
               "share/orv/encrigth.bmp"},
        Layout{"BuildTree",
               {"build/run/Orv", "build/run/kl2.ITA", "build/run/help/Orv.html",
                "build/run/encrigth.bmp"},
               "build/run",
               "build/run",
               "build/run/help",
               "build/run/encrigth.bmp"},
        // A program built into a prefix that also holds an installation uses its own files.
        Layout{"BuildTreeFirst",
               {"bin/kl2.ITA", "bin/help/Orv.html", "bin/encrigth.bmp", "share/orv/kl2.ITA",
                "share/orv/help/Orv.html", "share/orv/encrigth.bmp"},
               "bin",
               "bin",
               "bin/help",
               "bin/encrigth.bmp"},
        // Each kind is looked for on its own: a build tree that lacks one finds the installed one.
        Layout{"EachKindOnItsOwn",
               {"bin/kl2.ITA", "share/orv/help/Orv.html", "share/orv/encrigth.bmp"},
               "bin",
               "bin",
               "share/orv/help",
               "share/orv/encrigth.bmp"},
        // Nowhere: the place beside the program, which a message about the missing file names.
        Layout{"Nowhere", {"share/other/kl2.ITA"}, "bin", "bin", "bin/help", "bin/encrigth.bmp"}),
    [](const auto& info) { return std::string(info.param.name); });

// Standard output pointed at a file (or at /dev/full) for the life of the object.
class StandardOutput {
public:
    explicit StandardOutput(const char* path)
        : saved_(::dup(STDOUT_FILENO)) {
        std::fflush(stdout);
        const int target = ::open(path, O_WRONLY | O_TRUNC | O_CREAT | O_CLOEXEC, 0600);
        ::dup2(target, STDOUT_FILENO);
        ::close(target);
    }
    ~StandardOutput() {
        std::fflush(stdout);
        std::clearerr(stdout);
        ::dup2(saved_, STDOUT_FILENO);
        ::close(saved_);
    }

private:
    int saved_;
};

TEST(VersionOption, AnswersOnlyWhenGivenAndFailsWhenTheAnswerIsNotWritten) {
    char program[] = "Orv", version[] = "--version", other[] = "-o";
    char* without[] = {program, other};
    EXPECT_EQ(answerVersionOption(2, without, "Orv 0.1"), std::nullopt);
    // The program's own name is no option, whatever it is.
    char* named[] = {version};
    EXPECT_EQ(answerVersionOption(1, named, "Orv 0.1"), std::nullopt);

    char* given[] = {program, other, version};
    QTemporaryDir dir;
    const QString answer = dir.filePath(QStringLiteral("answer"));
    {
        StandardOutput redirected(answer.toLocal8Bit().constData());
        EXPECT_EQ(answerVersionOption(3, given, "Orv 0.1"), 0);
    }
    QFile file(answer);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), QByteArray("Orv 0.1\n"));

    StandardOutput full("/dev/full");
    EXPECT_EQ(answerVersionOption(3, given, "Orv 0.1"), 1)
        << "a version never written is no answer";
}

} // namespace
