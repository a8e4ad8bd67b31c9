/*
 * Builds the main window and joins the run together. The constructor creates the screen, the two
 * timers and the menu actions, then passes the window to each wiring function, which attaches
 * hooks, menu entries and settings listeners. The first show starts the start-up flow, and each
 * Timer2 timeout starts the end-of-lot hook once. The destructor ends every waiting flow before
 * any member goes.
 */
#include "kl2main.h"

#include "ExportWiring.h"
#include "FunctionKeys.h"
#include "InstallationWiring.h"
#include "LanguageWiring.h"
#include "LotControl.h"
#include "LotPanel.h"
#include "MachineSettings.h"
#include "MainMenu.h"
#include "NotesWiring.h"
#include "OperatorBoxes.h"
#include "ProgramsWiring.h"
#include "QualitySummary.h"
#include "ReportsWiring.h"
#include "ScreenFields.h"
#include "ServiceWiring.h"
#include "StatusPanels.h"
#include "TotalsPage.h"
#include "TotalsWiring.h"
#include "TranslatedTexts.h"
#include "WebWiring.h"
#include "cbarcodeint.h"
#include "clDravo.h"
#include "clPellix.h"
#include "errmap.h"

#include <QAction>
#include <QCheckBox>
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QStatusBar>
#include <QStyle>
#include <QTabWidget>
#include <QTimer>
#include <QVBoxLayout>

namespace {

// Timer2's first interval; onTimer2 stops it on every timeout, so each start fires once.
constexpr int kTimer2StartMs = 3000;
constexpr int kLogoHeight = 84;

} // namespace

TMain::TMain(OperatorBoxes& boxes, ISettingsStore& settingsStore, bool oldBoardMode,
             PortFactory ports, QWidget* parent)
    : QMainWindow(parent)
    , boxes_(boxes)
    , settingsStore_(settingsStore)
    , ports_(std::move(ports))
    , stationAnswerMargin_(cPellix::kAnswerMargin) {
    setObjectName(QStringLiteral("Main"));
    state_.oldBoardMode = oldBoardMode;
    // The window listens to applied settings as the wired modules do, and is added before any of
    // them.
    settingsListeners_.add(this);

    menu_ = new MainMenu(menuBar());
    panels_ = new StatusPanels(statusBar());
    // The screen comes before the wiring: WebView, for one, looks labels up by object name in its
    // constructor.
    buildScreen();
    errorMap_ = new TErr_map(this);

    timer1_ = new QTimer(this);
    timer1_->setObjectName(QStringLiteral("Timer1"));
    timer1_->setInterval(kTickMs);
    timer2_ = new QTimer(this);
    timer2_->setObjectName(QStringLiteral("Timer2"));
    timer2_->setInterval(kTimer2StartMs);
    connect(timer1_, &QTimer::timeout, this, &TMain::onTick);
    connect(timer2_, &QTimer::timeout, this, &TMain::onTimer2);

    // The machine menus follow the link state, starting from its initial value.
    menu_->setMachineMenusEnabled(state_.connected);
    connect(menu_->quit(), &QAction::triggered, this, &TMain::quit);
    connect(menu_->errorMap(), &QAction::triggered, this, &TMain::showErrorMap);
    connect(menu_->dischargeTimes(), &QAction::triggered, this, &TMain::refreshDischargeTimes);
    connect(panels_, &StatusPanels::clicked, this, &TMain::showErrorMap);
    wireExport(*this);
    wirePrograms(*this);
    wireNotes(*this);
    wireService(*this);
    wireReports(*this);
    wireInstallation(*this);
    // The live totals are created first and handed to the lot control.
    wireLotControl(*this, wireTotals(*this));
    beepOnKeyUp(*this);
    wireLanguages(*this);
    // WebView's constructor dereferences the TPrint_boll found under this window, so that window
    // must exist by this point.
    wireWeb(*this);
    // Every text in the language in force, once the wiring has added its entries.
    retranslate();
}

TMain::~TMain() {
    // First of all: the flows waiting on a device end now, while everything they use is here.
    endWaits();
    // The barcode reader stops only after the waiting flows have ended.
    if (barcodeReader_)
        barcodeReader_->Terminate();
}

void TMain::buildScreen() {
    auto* screen = new QWidget(this);
    screen->setObjectName(QStringLiteral("Screen"));
    setStyleSheet(mainScreenStyle());

    logo_ = new QLabel(screen);
    logo_->setObjectName(QStringLiteral("Logo"));
    logo_->setFixedHeight(kLogoHeight);
    logo_->setMinimumWidth(220);
    logo_->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    logo_->hide(); // takes no room until a logo is found

    feedBlocked_ = new QLabel(screen);
    setTranslatedText(feedBlocked_, "TMain", QT_TR_NOOP("Blocco Alimentazione"));
    // WebView reads this label by its name; the feed counts as blocked while the label is not
    // hidden.
    feedBlocked_->setObjectName(QStringLiteral("BloccoAlimentazione"));

    alarm_ = new QLabel(screen);
    alarm_->setObjectName(QStringLiteral("Image2"));
    alarm_->setPixmap(style()->standardIcon(QStyle::SP_MessageBoxWarning).pixmap(48, 48));
    setTranslatedToolTip(alarm_, "TMain", QT_TR_NOOP("Allarme qualita"));
    alarm_->hide();

    auto* preview = new QCheckBox(screen);
    preview->setObjectName(QStringLiteral("CheckPreview"));
    setTranslatedText(preview, "TMain", QT_TR_NOOP("Preview stampa"));

    auto* indicators = new QVBoxLayout;
    indicators->addWidget(feedBlocked_, 0, Qt::AlignRight);
    indicators->addWidget(preview, 0, Qt::AlignRight);

    auto* top = new QHBoxLayout;
    top->addWidget(logo_);
    // These builders create labels that are looked up by name at the end of this method.
    top->addWidget(buildLotFields(screen));
    top->addWidget(buildCupFields(screen));
    top->addStretch(1);
    top->addWidget(alarm_);
    top->addLayout(indicators);

    auto* pages = new QTabWidget(screen);
    pages->setObjectName(QStringLiteral("PageControl1"));
    for (int q = 1; q <= kPagedQualities; ++q) {
        QWidget* page = buildTotalsPage(q, pages);
        pages->addTab(page, QString());
        // The tab starts empty; its text is "Qualita %1" with the quality number, e.g. "Qualita
        // 2".
        setTranslatedTabText(page, "TMain", QT_TR_NOOP("Qualita %1"), q);
    }

    auto* side = new QVBoxLayout;
    side->addWidget(buildQualitySummary(screen));
    side->addWidget(buildBarcodeList(screen), 1);

    auto* middle = new QHBoxLayout;
    // The quality pages take three parts of the width, the summary and barcode list two.
    middle->addWidget(pages, 3);
    middle->addLayout(side, 2);

    auto* layout = new QVBoxLayout(screen);
    layout->setContentsMargins(10, 6, 10, 6);
    layout->addLayout(top);
    layout->addLayout(middle, 1);
    setCentralWidget(screen);

    // findChild searches the whole tree, so labels made by the builders are found; a missing one
    // is null.
    barcodes_ = findChild<QPlainTextEdit*>(QStringLiteral("ListaBarcode"));
    cupNumber_ = findChild<QLabel*>(QStringLiteral("NumeroTazza"));
    badCups_ = findChild<QLabel*>(QStringLiteral("TazzeSbagliate"));
    badCupsCaption_ = findChild<QLabel*>(QStringLiteral("LabelTazzeSbagliate"));
}

void TMain::settingsApplied(const MachineSettings& settings) {
    // Every apply clears the three-step setting; the installation dialog sets it again afterwards
    // through setMagnetThreeStep.
    magnetThreeStep_ = false;
    setBadCupsVisible(settings.v_tazzebad);
    menu_->tickLanguage(settings.langinterface);
}

void TMain::reloadScreen() {
    loadLogo();
    // Only when already shown; before the first show, showEvent starts the run.
    if (isVisible()) {
        move(0, 0);
        showMaximized();
    }
    // Before start-up has opened the archive there is no program to show yet.
    if (hooks_.showProgram && data_.isOpen())
        hooks_.showProgram(state_.currentProgram);
}

void TMain::showCaption() {
    state_.baseCaption = tr("Orv Campionatrice").toStdString();
    setWindowTitle(QString::fromStdString(state_.baseCaption + " / " + state_.versionText));
}

void TMain::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    QMainWindow::changeEvent(event);
}

void TMain::retranslate() {
    retranslateTexts(this);
    // Before start-up the caption carries no version text.
    if (startedUp_)
        showCaption();
    else
        setWindowTitle(tr("Orv Campionatrice"));
}

void TMain::showEvent(QShowEvent* event) {
    // Start-up happens once, on the first show; later shows, such as the one in reloadScreen,
    // return here.
    QMainWindow::showEvent(event);
    if (startedUp_)
        return;
    startedUp_ = true;
    flows_.start(startUp());
}

void TMain::onTimer2() {
    // Stopped at once, so each start of Timer2 leads to at most one end of lot.
    timer2_->stop();
    // Nothing starts once closing has begun, or if no end-of-lot hook is set.
    if (hooks_.endOfLot && !closing_)
        flows_.start(hooks_.endOfLot());
}
