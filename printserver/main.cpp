#include "ArchiveReader.h"
#include "FileSettingsStore.h"
#include "InformationOptions.h"
#include "MachineSettings.h"
#include "PrintRequest.h"
#include "SystemPrinter.h"
#include "databaseacc.h"
#include "printboll.h"
#include "prnMain.h"

#include <QApplication>

int main(int argc, char* argv[]) {
    if (const std::optional<int> answered = answerVersionOption(argc, argv, "Orvb " ORV_VERSION))
        return *answered;
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Orvb"));
    QApplication::setApplicationVersion(QStringLiteral(ORV_VERSION));

    TPrintMain* window = nullptr;
    const auto show = [&window](const QString& text) { window->showError(text); };
    // An archive that could not be opened (Orv never ran yet, the server was down) is tried
    // again at every request.
    ArchiveReader archive(
        [](TDataModule1& data) { return data.openUserDatabase(TDataModule1::Access::ReadOnly); });
    // The report form's own data module serves no print of the server: every note is read on
    // the archive's thread. It stays closed.
    TDataModule1 unused;
    SystemPrinter printer;
    TPrint_boll printing(unused, printer, {show, show});
    printing.setPrintedBy(QStringLiteral("Orvb " ORV_VERSION));
    printing.setNoteReader([&archive](int num) { return archive.read(num); });
    // Of the settings only the PDF folder matters here, read afresh for every note printed.
    printing.setPdfFolder([&show] {
        MachineSettings settings;
        const SettingsOutcome read = loadSettings(settings, defaultSettingsStore());
        if (!read.ok())
            show(read.error);
        return settings.dirpdf;
    });
    TPrintMain mainWindow(printing);
    window = &mainWindow;
    QObject::connect(&archive, &ArchiveReader::waiting, &mainWindow, &TPrintMain::showError);

    mainWindow.listen(kPrintServerPort);
    mainWindow.show();
    return QApplication::exec();
}
