/*
 * Lays out the pay table as a grid of labels on the Poker table and fills it from a PokerScore.
 * The constructor creates, places and styles every cell and writes the fixed texts.
 * fitTranslations then shrinks texts too wide for their room, and show writes the per-rank and
 * total figures. Rows run from -1 for the header through the hand ranks to HandRankCount for the
 * totals, and columns from 1. rowIndex turns both into indexes of the zero-based labels array.
 */
#include "StatsTable.h"

#include "FormParts.h"
#include "FormatGrouped.h"
#include "PokerTableLayout.h"
#include "ScaledParts.h"

#include <QLabel>

namespace {

constexpr int HeaderRow = -1;
constexpr int TotalsRow = HandRankCount;
constexpr int RowStep = 20;
// A row's top is RowStep * row + FirstRowTop: the header at -1 sits at 5, rank 0 at 25 and the
// totals row 10 at 225.
constexpr int FirstRowTop = 25;

struct ColumnLayout
{
    int left;
    int width;
    Qt::Alignment alignment;
    const char *header;
};

// The first column has no heading; at 150 wide from 20 it runs to 170, past the second column's
// left edge at 160.
constexpr std::array<ColumnLayout, StatsTable::Columns> ColumnLayouts{{
    {20, 150, Qt::AlignLeft, ""},
    {160, 30, Qt::AlignRight, QT_TRANSLATE_NOOP("StatsTable", "Val.")},
    {200, 70, Qt::AlignRight, QT_TRANSLATE_NOOP("StatsTable", "Rounds")},
    {280, 100, Qt::AlignRight, QT_TRANSLATE_NOOP("StatsTable", "Altogether")},
}};

int rowIndex(int row)
{
    // Header -1 maps to 0, rank r to r + 1 and the totals to Rows - 1.
    return row - HeaderRow;
}

}

StatsTable::StatsTable(QWidget *table, ScaledParts &parts)
{
    for (int row = HeaderRow; row <= TotalsRow; ++row) {
        for (int column = 1; column <= Columns; ++column) {
            const ColumnLayout &layout = ColumnLayouts[column - 1];
            auto *cell = new QLabel(table);
            QFont font = cell->font();
            font.setPointSize(PokerTableLayout::SmallFontPoints);
            cell->setFont(font);
            parts.place(cell,
                        QRect(layout.left, RowStep * row + FirstRowTop, layout.width,
                              PokerTableLayout::SmallLabelHeight));
            cell->setAlignment(layout.alignment | Qt::AlignVCenter);
            // Only headings with text are set, so the name column's header cell stays empty.
            if (row == HeaderRow && *layout.header)
                cell->setText(tr(layout.header));
            if (row == TotalsRow) {
                QPalette palette = cell->palette();
                palette.setColor(QPalette::WindowText, PokerTableLayout::Maroon);
                cell->setPalette(palette);
            }
            labels[rowIndex(row)][column - 1] = cell;
        }
    }
    for (int rank = 0; rank < HandRankCount; ++rank)
        label(rank, 1)->setText(handRankName(rank));
    label(TotalsRow, 1)->setText(tr("Total"));
}

// The forms' columns overlap: a name may take the room up to the next column's left edge, a
// heading its own column.
void StatsTable::fitTranslations()
{
    for (int column = 1; column <= Columns; ++column) {
        QLabel *heading = label(HeaderRow, column);
        shrinkToFit(heading, heading->text(), ColumnLayouts[column - 1].width);
    }
    // The names get 140 pixels, the gap between the first two columns' left edges, not their
    // column's 150.
    const int nameRoom = ColumnLayouts[1].left - ColumnLayouts[0].left;
    for (int rank = 0; rank < HandRankCount; ++rank)
        shrinkToFit(label(rank, 1), label(rank, 1)->text(), nameRoom);
    shrinkToFit(label(TotalsRow, 1), label(TotalsRow, 1)->text(), nameRoom);
}

void StatsTable::show(const PokerScore &score)
{
    for (int rank = 0; rank < HandRankCount; ++rank) {
        label(rank, 2)->setText(FormatGrouped(PayTable[rank].payout));
        label(rank, 3)->setText(FormatGrouped(score.HandCounts[rank]));
        label(rank, 4)->setText(FormatGrouped(score.amount(rank)));
    }
    // The totals row leaves the value column blank; only the count and amount columns have totals.
    label(TotalsRow, 3)->setText(FormatGrouped(score.HandsPlayed()));
    label(TotalsRow, 4)->setText(FormatGrouped(score.Winnings()));
}

QString StatsTable::text(int row, int column) const
{
    return label(row, column)->text();
}

QLabel *StatsTable::label(int row, int column) const
{
    // at() throws std::out_of_range for a row or column outside the grid instead of reading past
    // it.
    return labels.at(rowIndex(row)).at(column - 1);
}
