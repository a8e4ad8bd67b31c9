#include "FileSettingsStore.h"
#include "MachineSettings.h"
#include "PrintRequest.h"
#include "SystemPrinter.h"
#include "databaseacc.h"
#include "printboll.h"
#include "prnMain.h"

#include <QApplication>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Orvb"));
    QApplication::setApplicationVersion(QStringLiteral(ORV_VERSION));

    TPrintMain* window = nullptr;
    const auto show = [&window](const QString& text) { window->showError(text); };
    TDataModule1 data;
    SystemPrinter printer;
    TPrint_boll printing(data, printer, {show, show});
    printing.setPrintedBy(QStringLiteral("Orvb " ORV_VERSION));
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

    // An archive that could not be opened (Orv never ran yet, the server was down) is tried
    // again at every request.
    const auto prepare = [&data, &mainWindow] {
        if (!data.isOpen() && !data.openUserDatabase(TDataModule1::Access::ReadOnly))
            mainWindow.showError(data.lastError());
    };
    prepare();
    mainWindow.setBeforePrint(prepare);
    mainWindow.listen(kPrintServerPort);
    mainWindow.show();
    return QApplication::exec();
}
