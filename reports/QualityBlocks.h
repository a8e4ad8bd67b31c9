#pragma once

#include <QString>
#include <QVector>
#include <functional>

class ReportCanvas;

// The four framed blocks of a grading page, two by two (quality 1 and 2 side by side, then 3 and
// 4): each with its title, the column captions and one line per calibre.
struct BlockColumn {
    QString caption;
    int left = 0; // from the block's left edge, tenths of a millimetre
    int width = 0;
    int alignment = 0; // Qt::Alignment flags
};

// The text of a cell: quality and calibre from 0, and the column's index.
using BlockCell = std::function<QString(int quality, int calibre, int column)>;

// Draws the blocks from top down and gives the first free line below them.
int drawQualityBlocks(ReportCanvas& canvas, int top, const QString& titleStem,
                      const QVector<BlockColumn>& columns, const BlockCell& cell);

// Width of one block.
int qualityBlockWidth();
