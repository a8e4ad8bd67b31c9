/*
 * Lays out the four quality blocks of a grading page two by two and fills their cells through the
 * caller's callback. The page decides the texts and columns, and this code decides only the
 * geometry.
 */
#include "QualityBlocks.h"

#include "ReportCanvas.h"

namespace {

constexpr int kGap = 40;
constexpr int kTitleHeight = 60;
constexpr int kCaptionHeight = 50;
constexpr int kLineHeight = 46;
constexpr int kCalibres = 15;
constexpr int kPadding = 15;
// 60 + 50 + 15 × 46 + 2 × 15 = 830 per block.
constexpr int kBlockHeight = kTitleHeight + kCaptionHeight + kCalibres * kLineHeight + 2 * kPadding;

} // namespace

int qualityBlockWidth() {
    // The 1900-wide body minus the 40 gap, halved, gives 930.
    return (ReportCanvas::body().width() - kGap) / 2;
}

int drawQualityBlocks(ReportCanvas& canvas, int top, const QString& titleStem,
                      const QVector<BlockColumn>& columns, const BlockCell& cell) {
    const int width = qualityBlockWidth();
    for (int q = 0; q < 4; ++q) {
        // q % 2 picks the column and q / 2 the row. Quality 4 (q 3) sits at left 100 + 970 = 1070,
        // top + 870.
        const int left = ReportCanvas::kMargin + (q % 2) * (width + kGap);
        const int blockTop = top + (q / 2) * (kBlockHeight + kGap);
        canvas.frame(QRect(left, blockTop, width, kBlockHeight));

        int y = blockTop + kPadding;
        canvas.setFont(10, true);
        canvas.label(QRect(left, y, width, kTitleHeight), Qt::AlignCenter,
                     titleStem + QString::number(q + 1));
        y += kTitleHeight;
        canvas.setFont(8, true);
        for (const BlockColumn& column : columns)
            canvas.label(QRect(left + column.left, y, column.width, kCaptionHeight),
                         column.alignment | Qt::AlignVCenter, column.caption);
        y += kCaptionHeight;
        canvas.setFont(8);
        for (int c = 0; c < kCalibres; ++c, y += kLineHeight) {
            for (int i = 0; i < columns.size(); ++i) {
                const BlockColumn& column = columns[i];
                canvas.text(QRect(left + column.left, y, column.width, kLineHeight),
                            column.alignment | Qt::AlignVCenter, cell(q, c, i));
            }
        }
    }
    // top + 2 × 830 + 40 = top + 1700, with no gap added below the second row.
    return top + 2 * kBlockHeight + kGap;
}
