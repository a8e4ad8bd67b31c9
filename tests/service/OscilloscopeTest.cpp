#include "ServiceFixture.h"
#include "TraceCurves.h"
#include "UpDown.h"

#include <QChart>
#include <QChartView>
#include <QCheckBox>
#include <QLineSeries>
#include <QValueAxis>

#include <cmath>

namespace {

using Oscilloscope = ServiceFixture;

// Sample k of this trace is worth 10 k, so every point tells which sample it shows.
std::array<int, TraceCurves::kSamples> numberedSamples() {
    // samples[k-1] is 10k, so sample 1 is worth 10 and sample 100 is worth 1000.
    std::array<int, TraceCurves::kSamples> samples{};
    for (int k = 1; k <= TraceCurves::kSamples; ++k)
        samples[k - 1] = 10 * k;
    return samples;
}

// Unshifted, points 0 and 1 show sample 1 and point 100 shows sample 99. A shift of 10 puts sample
// 100 at point 91, and point 92 wraps round to sample 1. With a 30-70 window, point 29 shows
// sample 28 only outside, points 30 and 70 are on both curves, and point 71 is outside only.
TEST(TraceDrawing, PointsShowTheShiftedSamplesInsideAndOutsideTheReadingWindow) {
    const struct {
        int shift;
        int start;
        int end;
        int point;
        int inside;
        int outside;
    } cases[] = {
        // Unshifted, the first two points both show sample 1 and sample 100 is not drawn.
        {0, 1, 100, 0, 10, 10},
        {0, 1, 100, 1, 10, 10},
        {0, 1, 100, 2, 10, 0},
        {0, 1, 100, 100, 990, 990},
        // Shifted by 10, round the end.
        {10, 1, 100, 1, 100, 100},
        {10, 1, 100, 91, 1000, 0},
        {10, 1, 100, 92, 10, 0},
        {-10, 1, 100, 11, 10, 0},
        {-10, 1, 100, 10, 990, 0},
        // A window from 30 to 70: its two ends are on both curves.
        {0, 30, 70, 29, 0, 280},
        {0, 30, 70, 30, 290, 290},
        {0, 30, 70, 31, 300, 0},
        {0, 30, 70, 69, 680, 0},
        {0, 30, 70, 70, 690, 690},
        {0, 30, 70, 71, 0, 700},
    };
    for (const auto& c : cases) {
        // Fresh samples for each case, so no case sees another's changes.
        const TraceCurves curves = traceCurves(numberedSamples(), c.shift, c.start, c.end);
        EXPECT_EQ(curves.inside[c.point], c.inside) << "shift " << c.shift << ", window " << c.start
                                                    << "-" << c.end << ", point " << c.point;
        EXPECT_EQ(curves.outside[c.point], c.outside)
            << "shift " << c.shift << ", window " << c.start << "-" << c.end << ", point "
            << c.point;
    }
}

// Series come back in the chart's order, which the callers read as inside first and outside
// second; each series is cast to QLineSeries unchecked.
std::vector<QList<QPointF>> curvesShown(QWidget* oscilloscope) {
    std::vector<QList<QPointF>> curves;
    for (QAbstractSeries* series :
         oscilloscope->findChild<QChartView*>(QStringLiteral("Chartfx1"))->chart()->series())
        curves.push_back(static_cast<QLineSeries*>(series)->points());
    return curves;
}

// Takes the first vertical axis of Chartfx1 and casts it to QValueAxis without a check.
QValueAxis* verticalAxis(QWidget* oscilloscope) {
    return static_cast<QValueAxis*>(oscilloscope->findChild<QChartView*>(QStringLiteral("Chartfx1"))
                                        ->chart()
                                        ->axes(Qt::Vertical)
                                        .first());
}

// The sign picks Up or Down and the magnitude gives the number of key clicks; 0 clicks nothing.
void step(QWidget* window, const char* spinner, int steps) {
    auto* upDown = window->findChild<UpDown*>(QLatin1String(spinner));
    for (int i = 0; i < std::abs(steps); ++i)
        QTest::keyClick(upDown, steps > 0 ? Qt::Key_Up : Qt::Key_Down);
}

// An unreadable file gives an empty list. Splitting on LF leaves the CR at each line's end and an
// empty element after the final LF.
QList<QByteArray> traceFileLines(const char* name) {
    QFile file{QLatin1String(name)};
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.readAll().split('\n');
}

TEST_F(Oscilloscope, CapturedTracesAreDrawnCountedAndKeptInTheLinesFile) {
    // These two settings are what Inizio2 and Fine2 show, right-aligned to three characters.
    startConnected(QStringLiteral("\"inenc2\"=\"30\"\n\"fienc2\"=\"70\"\n"));
    choose("Oscilloscopio");
    QWidget* oscilloscope = serviceWindow("TestOscilloscopio");
    ASSERT_TRUE(oscilloscope->isVisible());
    EXPECT_EQ(state().serviceMode, 6);
    EXPECT_EQ(text("Linea"), "1");
    EXPECT_EQ(text("Limite"), "300");
    EXPECT_EQ(text("Fase"), "  0");
    EXPECT_EQ(text("Inizio2"), " 30");
    EXPECT_EQ(text("Fine2"), " 70");

    step(oscilloscope, "UpDown1", 1);
    EXPECT_EQ(text("Linea"), "2");
    oscilloscope->findChild<QCheckBox*>(QStringLiteral("saveflag"))->setChecked(true);
    sent();
    click("Capture", oscilloscope);
    EXPECT_EQ(sent(), "O2300\r");
    auto* capture = oscilloscope->findChild<QPushButton*>(QStringLiteral("Capture"));
    EXPECT_EQ(capture->text(), "Ferma");
    ASSERT_TRUE(tickUntil([&] { return text("copertura").startsWith(QLatin1String("   2/")); }));
    EXPECT_EQ(text("copertura"), "   2/ 100");

    // The trace drawn is the one kept last in ondal2.osc: its cup, then its 100 samples.
    const QList<QByteArray> lines = traceFileLines("ondal2.osc");
    ASSERT_EQ(lines.size(), 5); // two traces of two lines, each ended by CR LF
    // lines[2] and lines[3] belong to the second trace, the one on screen: its T= cup line, then
    // its samples.
    EXPECT_EQ(lines[2], "T=" + text("Tazza").toLatin1() + "\r");
    const QList<QByteArray> fields = lines[3].trimmed().split(',');
    ASSERT_EQ(fields.size(), 100);
    std::array<int, TraceCurves::kSamples> samples{};
    for (int i = 0; i < 100; ++i)
        samples[i] = fields[i].toInt();
    // A shift of 0 because Fase showed "  0", and the 30-70 window from the settings.
    const TraceCurves expected = traceCurves(samples, 0, 30, 70);
    const auto shown = curvesShown(oscilloscope);
    ASSERT_EQ(shown.size(), 2u);
    // Points 0 to 100 make 101 points per series, matching traceCurves' output.
    for (int point = 0; point <= 100; ++point) {
        EXPECT_EQ(shown[0][point].y(), expected.inside[point]) << "point " << point;
        EXPECT_EQ(shown[1][point].y(), expected.outside[point]) << "point " << point;
    }

    // Zoom keeps the signal's span with a fifth more above it.
    click("Zoom", oscilloscope);
    const double low = text("Minimo").toInt();
    const double high = text("Massimo").toInt();
    EXPECT_EQ(verticalAxis(oscilloscope)->min(), low);
    // With a minimum of 200 and a maximum of 700, the axis runs from 200 to 700 + 500 × 0.2 = 800.
    EXPECT_EQ(verticalAxis(oscilloscope)->max(), high + (high - low) * 0.2);
    click("Globale", oscilloscope);
    EXPECT_EQ(verticalAxis(oscilloscope)->max(), 1024);

    // Choosing the line again counts the cups afresh from the next trace.
    step(oscilloscope, "UpDown1", -1);
    const QString cup = text("Tazza");
    ASSERT_TRUE(tickUntil([&] { return text("Tazza") != cup; }));
    EXPECT_EQ(text("copertura"), "   1/ 100");

    sent();
    click("Capture", oscilloscope);
    // Stopping sends a single Escape and restores the capture label.
    EXPECT_EQ(sent(), "\x1b");
    EXPECT_EQ(capture->text(), "cattura");
    escape(oscilloscope);
    EXPECT_EQ(state().serviceMode, 0);
    EXPECT_TRUE(boxes.informations.filter(QStringLiteral("oscilloscopio")).isEmpty());
}

// The ticks the vertical axis labels over its range.
std::vector<double> verticalTicks(QWidget* oscilloscope) {
    // Gives nothing unless ticks are dynamic with a positive interval. The first tick is the
    // anchor plus the smallest whole number of intervals reaching min; anchor 0, interval 256 and
    // range 0 to 1024 give 0, 256, 512, 768 and 1024.
    const QValueAxis* axis = verticalAxis(oscilloscope);
    std::vector<double> ticks;
    if (axis->tickType() != QValueAxis::TicksDynamic || axis->tickInterval() <= 0)
        return ticks;
    const double first =
        axis->tickAnchor() +
        std::ceil((axis->min() - axis->tickAnchor()) / axis->tickInterval()) * axis->tickInterval();
    for (double tick = first; tick <= axis->max(); tick += axis->tickInterval())
        ticks.push_back(tick);
    return ticks;
}

// A quarter of the whole range, or 1, 2 or 5 times a power of ten.
bool round(double value) {
    if (value == 256)
        return true;
    const double power = std::pow(10.0, std::floor(std::log10(std::abs(value))));
    const double leading = value / power;
    return leading == 1 || leading == 2 || leading == 5;
}

TEST_F(Oscilloscope, AxesSayWhatTheyCountWithRoundTicks) {
    startConnected();
    choose("Oscilloscopio");
    QWidget* oscilloscope = serviceWindow("TestOscilloscopio");
    ASSERT_TRUE(oscilloscope->isVisible());
    const QChart* chart = oscilloscope->findChild<QChartView*>(QStringLiteral("Chartfx1"))->chart();
    EXPECT_EQ(chart->axes(Qt::Horizontal).first()->titleText(), "Punto di campionamento");
    EXPECT_EQ(verticalAxis(oscilloscope)->titleText(), "Segnale (conteggi grezzi)");
    EXPECT_EQ(verticalTicks(oscilloscope), (std::vector<double>{0, 256, 512, 768, 1024}));

    // Zoomed on a trace, the ticks are still round numbers, some five to ten of them.
    click("Capture", oscilloscope);
    ASSERT_TRUE(tickUntil([&] { return !text("Tazza").isEmpty(); }));
    click("Zoom", oscilloscope);
    const std::vector<double> zoomed = verticalTicks(oscilloscope);
    // Between 3 and 11 labelled ticks inside the zoomed range.
    EXPECT_GE(zoomed.size(), 3u);
    EXPECT_LE(zoomed.size(), 11u);
    EXPECT_TRUE(round(verticalAxis(oscilloscope)->tickInterval()))
        << verticalAxis(oscilloscope)->tickInterval();
    click("Globale", oscilloscope);
    EXPECT_EQ(verticalTicks(oscilloscope), (std::vector<double>{0, 256, 512, 768, 1024}));
    escape(oscilloscope);
}

TEST_F(Oscilloscope, UpdateStoresThePhaseAndOpensTheWindowAgain) {
    startConnected();
    choose("Oscilloscopio");
    QWidget* oscilloscope = serviceWindow("TestOscilloscopio");
    // Ten steps up from phase 0 show " 10".
    step(oscilloscope, "UpDown3", 10);
    EXPECT_EQ(text("Fase"), " 10");
    sent();
    click("Aggiorna", oscilloscope);
    EXPECT_TRUE(oscilloscope->isVisible());
    EXPECT_EQ(state().serviceMode, 6);
    // The phase is both in the live settings and in settings.reg, read back through a new store.
    EXPECT_EQ(machineSettings().zeroencoder, 10);
    FileSettingsStore store(QStringLiteral("settings.reg"));
    MachineSettings stored;
    loadSettings(stored, store);
    EXPECT_EQ(stored.zeroencoder, 10);
    // Both flags make the next query reconfigure the controller and zero it.
    EXPECT_TRUE(state().reconfigure);
    EXPECT_TRUE(state().zeroAfterReset);

    // Nothing goes out while the window is up; the phase reached is the new phase at opening.
    for (int i = 0; i < 13; ++i)
        tick();
    EXPECT_EQ(sent(), "");
    EXPECT_EQ(text("Fase"), " 10");
    step(oscilloscope, "UpDown3", 1);
    EXPECT_EQ(text("Fase"), " 11");

    escape(oscilloscope);
    EXPECT_EQ(state().serviceMode, 0);
    // Once the window is closed, the query sends the configuration with a Z command, and the
    // controller's configuration holds "10" at offset 6.
    queryNow();
    const std::string configuration = sent();
    EXPECT_NE(configuration.find("\rZ\r"), std::string::npos) << configuration;
    EXPECT_EQ(controller.configuration().substr(6, 2), "10");
}

} // namespace
