#include "TotalsChart.h"

#include "ChartAxes.h"

#include <QBarCategoryAxis>
#include <QBarSeries>
#include <QBarSet>
#include <QChart>
#include <QChartView>
#include <QGridLayout>
#include <QValueAxis>
#include <QWidget>

#include <algorithm>

namespace {

constexpr int kChartColumn = 7;
constexpr int kRows = 16; // the column titles and the 15 calibres

void setScale(QValueAxis& axis, const ShareScale& scale) {
    axis.setRange(0, scale.maximum);
    axis.setTickCount(scale.tickCount());
}

} // namespace

TotalsChart::TotalsChart(QWidget& page, int quality) {
    bars_ = new QBarSet(QStringLiteral("%"));
    for (int c = 0; c < 15; ++c)
        *bars_ << 0.0;
    auto* series = new QBarSeries;
    series->append(bars_);

    chart_ = new QChart;
    chart_->addSeries(series);
    chart_->legend()->hide();
    chart_->setMargins(QMargins(2, 2, 2, 2));
    chart_->setBackgroundRoundness(0);
    chart_->setAnimationOptions(QChart::NoAnimation);
    calibres_ = new QBarCategoryAxis;
    calibres_->setObjectName(QStringLiteral("CalibriQ%1").arg(quality));
    // A vertical label is as wide as a line of text is high, so a calibre's name fits beside its
    // neighbours whole, where a slanted one was cut short ("…").
    calibres_->setLabelsAngle(-90);
    // Qt shortens a label to "…" as soon as its slot looks narrow, even an upright one that
    // fits; a calibre's name is read whole or not at all.
    calibres_->setTruncateLabels(false);
    // Qt hides a label at either end of the axis that reaches a pixel past the plot, and an
    // upright label is as wide as its font is high: in the first run's 1280x800 window a
    // calibre's slot is narrower than a line of text, so the names are drawn a size smaller.
    QFont names = calibres_->labelsFont();
    names.setPointSizeF(names.pointSizeF() * 0.7);
    calibres_->setLabelsFont(names);
    percent_ = new QValueAxis;
    percent_->setObjectName(QStringLiteral("PercentualiQ%1").arg(quality));
    percent_->setTickType(QValueAxis::TicksFixed);
    percent_->setLabelFormat(QStringLiteral("%d%%"));
    setScale(*percent_, shareScale(0));
    chart_->addAxis(calibres_, Qt::AlignBottom);
    chart_->addAxis(percent_, Qt::AlignLeft);
    series->attachAxis(calibres_);
    series->attachAxis(percent_);

    auto* view = new QChartView(chart_, &page);
    view->setObjectName(QStringLiteral("GraficoQ%1").arg(quality));
    view->setRenderHint(QPainter::Antialiasing);
    view->setMinimumWidth(260);
    if (auto* grid = qobject_cast<QGridLayout*>(page.layout())) {
        grid->addWidget(view, 0, kChartColumn, kRows, 1);
        grid->setColumnStretch(kChartColumn, 6);
    }
    show(shown_, QStringList(15, QString()));
}

void TotalsChart::show(const std::array<double, 15>& shares, const QStringList& names) {
    const QStringList axis = calibreLabels(names);
    if (axis != names_) {
        names_ = axis;
        calibres_->setCategories(axis);
    }
    if (shares == shown_)
        return;
    shown_ = shares;
    for (int c = 0; c < 15; ++c)
        bars_->replace(c, shares[std::size_t(c)]);
    setScale(*percent_, shareScale(*std::max_element(shares.begin(), shares.end())));
}
