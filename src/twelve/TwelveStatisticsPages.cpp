/*
 * Builds the statistics pages for Twelve from a statistics file. There is one page of tallies for
 * each rules pair of level and scoring with at least one game played, in the order allRules gives.
 * A page for the last game follows, charting each seat's points after every round. If there are
 * neither, a single page says no game has been played. Each page is a title, a text table and a
 * chart maker, which may be empty.
 */
#include "TwelveStatisticsPages.h"

#include "ChartMaker.h"
#include "StatisticsFile.h"
#include "StatisticsText.h"
#include "TwelveStatistics.h"

#include <QCoreApplication>

namespace {

// The texts of this file, in one translation context.
struct TwelveStatisticsPages
{
    // Gives the plain struct a tr, so every text here shares one translation context.
    Q_DECLARE_TR_FUNCTIONS(TwelveStatisticsPages)
};

// The seats' colours of the table's panels.
const std::array<QColor, SeatCount> SeatColours{QColor(200, 160, 0), QColor(0, 90, 170),
                                                QColor(170, 30, 30), QColor(20, 120, 40)};

// The caller passes only tallies with games played, so the percentages never divide by zero.
StatisticsPage levelPage(TwelveStatistics::Rules rules, const TwelveTally &tally)
{
    using StatisticsText::percent;
    QList<StatisticsText::Row> rows{
        {TwelveStatisticsPages::tr("Games played"), QString::number(tally.played)}};
    const QString places[]{
        TwelveStatisticsPages::tr("Finished first"), TwelveStatisticsPages::tr("Finished second"),
        TwelveStatisticsPages::tr("Finished third"), TwelveStatisticsPages::tr("Finished fourth")};
    for (int place = 0; place < SeatCount; ++place)
        rows << StatisticsText::Row{places[place],
                                    QStringLiteral("%1 (%2)")
                                        .arg(tally.places[place])
                                        .arg(percent(tally.places[place], tally.played))};
    rows << StatisticsText::Row{TwelveStatisticsPages::tr("Rounds won"),
                                QString::number(tally.roundsWon)};
    // The average is taken over finished games, not games played, and shows "-" when none
    // finished: 3 finished games totalling 250 give 83.3.
    rows << StatisticsText::Row{TwelveStatisticsPages::tr("Average final score"),
                                tally.finished > 0 ? QString::number(
                                    double(tally.scoreTotal) / double(tally.finished), 'f', 1)
                                                   : QStringLiteral("-")};
    return {TwelveStatisticsPages::tr("Level %1, %2")
                .arg(rules.level)
                .arg(rules.scoring == AverageScoring ? TwelveStatisticsPages::tr("Average")
                                                     : TwelveStatisticsPages::tr("Simple")),
            StatisticsText::table(rows),
            {}};
}

StatisticsPage lastGamePage(const TwelveStatistics::LastGame &game)
{
    QList<StatisticsText::Row> rows;
    // The caller passes only a game with points, so back() exists. Seats here count from 0, unlike
    // the table's seats from 1.
    const std::array<int, SeatCount> &last = game.points.back();
    for (int seat = 0; seat < SeatCount; ++seat)
        rows << StatisticsText::Row{game.names[seat], QString::number(last[seat])};
    // The first row is the start, before any round, so 13 rows mean 12 rounds.
    rows << StatisticsText::Row{TwelveStatisticsPages::tr("Rounds"),
                                QString::number(game.points.size() - 1)};
    QList<ChartMaker::Line> lines;
    for (int seat = 0; seat < SeatCount; ++seat) {
        ChartMaker::Line line{game.names[seat], SeatColours[seat], {}};
        for (std::size_t round = 0; round < game.points.size(); ++round)
            line.points << QPointF(qreal(round), qreal(game.points[round][seat]));
        lines << line;
    }
    return {TwelveStatisticsPages::tr("Last game"), StatisticsText::table(rows),
            [lines](ChartMaker &maker, QWidget *parent) {
                return maker.lineChart(TwelveStatisticsPages::tr("Points after each round"),
                                       TwelveStatisticsPages::tr("Round"),
                                       TwelveStatisticsPages::tr("Points"), lines, parent);
            }};
}

}

QList<StatisticsPage> twelveStatisticsPages(const StatisticsFile &file)
{
    QList<StatisticsPage> pages;
    for (const TwelveStatistics::Rules rules : TwelveStatistics::allRules()) {
        const TwelveTally tally = TwelveStatistics::read(file, rules);
        if (tally.played > 0)
            pages << levelPage(rules, tally);
    }
    const TwelveStatistics::LastGame last = TwelveStatistics::lastGame(file);
    if (!last.points.empty())
        pages << lastGamePage(last);
    if (pages.isEmpty())
        pages << StatisticsPage{TwelveStatisticsPages::tr("Games"),
                                TwelveStatisticsPages::tr("No game of Twelve has been played yet."),
                                {}};
    return pages;
}
