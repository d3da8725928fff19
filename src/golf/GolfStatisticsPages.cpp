/*
 * Builds the Golf statistics pages: one for all layouts, then one for each columns-by-rows layout
 * with at least one game played, in column-major order. Each page holds a text table of its tally.
 * When any finished games are recorded, it also holds a bar chart of the share of finished games
 * by the number of cards they left.
 */
#include "GolfStatisticsPages.h"

#include "ChartMaker.h"
#include "GolfStatistics.h"
#include "StatisticsFile.h"
#include "StatisticsText.h"

#include <QCoreApplication>
#include <climits>

namespace {

// The texts of this file, in one translation context.
struct GolfStatisticsPages
{
    // Gives the helpers below tr() under the "GolfStatisticsPages" translation context.
    Q_DECLARE_TR_FUNCTIONS(GolfStatisticsPages)
};

// A positive streak counts wins and a negative one counts losses. Its size is clamped to INT_MAX
// because %n takes an int.
QString streakText(qint64 streak)
{
    if (streak > 0)
        return GolfStatisticsPages::tr("%n won", nullptr, int(qMin<qint64>(streak, INT_MAX)));
    if (streak < 0)
        return GolfStatisticsPages::tr("%n lost", nullptr, int(qMin<qint64>(-streak, INT_MAX)));
    return QStringLiteral("-");
}

StatisticsPage page(const QString &title, const GolfTally &tally)
{
    using StatisticsText::percent;
    qint64 finished = 0;
    int mostLeft = 0;
    // left is indexed from 0 up to DeckSize inclusive. finished sums every entry, and mostLeft
    // ends as the highest card count that occurred, so the chart stops there.
    for (int cards = 0; cards <= GolfLayout::DeckSize; ++cards) {
        finished += tally.left[cards];
        if (tally.left[cards] > 0)
            mostLeft = cards;
    }
    const QList<StatisticsText::Row> rows{
        {GolfStatisticsPages::tr("Games played"), QString::number(tally.played)},
        {GolfStatisticsPages::tr("Games won"), QString::number(tally.won)},
        {GolfStatisticsPages::tr("Won"), percent(tally.won, tally.played)},
        {GolfStatisticsPages::tr("Won after hints"), QString::number(tally.wonWithHints)},
        {GolfStatisticsPages::tr("Finished by Solve"), QString::number(tally.solved)},
        {GolfStatisticsPages::tr("Current streak"), streakText(tally.streak)},
        {GolfStatisticsPages::tr("Longest winning streak"), QString::number(tally.longestWinning)},
        {GolfStatisticsPages::tr("Longest losing streak"), QString::number(tally.longestLosing)},
        {GolfStatisticsPages::tr("Fewest cards left"),
         tally.fewestLeft ? QString::number(*tally.fewestLeft) : QStringLiteral("-")},
    };
    // The chart starts empty, so a page with no finished games shows only the table.
    StatisticsPage shown{title, StatisticsText::table(rows), {}};
    if (finished == 0)
        return shown;
    QStringList labels;
    QList<qreal> shares;
    // For counts 3, 0, 1 the labels are 0, 1, 2 and the shares are 0.75, 0, 0.25; the shares
    // always sum to 1.
    for (int cards = 0; cards <= mostLeft; ++cards) {
        labels << QString::number(cards);
        shares << qreal(tally.left[cards]) / qreal(finished);
    }
    // The lambda captures labels and shares by copy, so the chart can be built after tally is
    // gone.
    shown.chart = [labels, shares](ChartMaker &maker, QWidget *parent) {
        return maker.barChart(GolfStatisticsPages::tr("Games by the cards they left"), labels,
                              shares, parent);
    };
    return shown;
}

}

QList<StatisticsPage> golfStatisticsPages(const StatisticsFile &file)
{
    QList<StatisticsPage> pages{page(GolfStatisticsPages::tr("All layouts"),
                                     GolfStatistics::read(file, GolfStatistics::AllLayouts))};
    // Each pair from 1 to the maximum is read, and a page is added only where games were played.
    for (int columns = 1; columns <= GolfLayout::MaxColumns; ++columns)
        for (int rows = 1; rows <= GolfLayout::MaxRows; ++rows) {
            const GolfTally tally
                = GolfStatistics::read(file, GolfStatistics::section({columns, rows}));
            if (tally.played > 0)
                pages << page(GolfStatisticsPages::tr("%1 x %2").arg(columns).arg(rows), tally);
        }
    return pages;
}
