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
    // Only the PDF folder is read from the settings, afresh before every print.
    printing.setPdfFolder([] { return machineSettings().dirpdf; });
    TPrintMain mainWindow(printing);
    window = &mainWindow;

    const auto prepare = [&data, &mainWindow] {
        const SettingsOutcome settings = loadSettings(machineSettings(), defaultSettingsStore());
        if (!settings.ok())
            mainWindow.showError(settings.error);
        // An archive that could not be opened (Orv never ran yet, the server was down) is tried
        // again at every request.
        if (!data.isOpen() && !data.openUserDatabase(TDataModule1::Access::ReadOnly))
            mainWindow.showError(data.lastError());
    };
    prepare();
    mainWindow.setBeforePrint(prepare);
    mainWindow.listen(kPrintServerPort);
    mainWindow.show();
    return QApplication::exec();
}
