/*
 * Builds the poker statistics pages from the tally in the statistics file and from the bank line
 * of the game under way. pokerStatisticsPages reads the tally once. It always yields a Games page
 * and a Hands page, and adds a This game page only when the bank line has entries. Each page pairs
 * a title with HTML text and, where there is something to draw, a function that builds its chart
 * later from a ChartMaker.
 */
#include "PokerStatisticsPages.h"

#include "ChartMaker.h"
#include "PokerStatistics.h"
#include "StatisticsFile.h"
#include "StatisticsText.h"

#include <QCoreApplication>

namespace {

// The texts of this file, in one translation context.
struct PokerStatisticsPages
{
    // Gives this file's strings the translation context PokerStatisticsPages.
    Q_DECLARE_TR_FUNCTIONS(PokerStatisticsPages)
};

using StatisticsText::percent;

// The sign goes before the dollar sign: -250 shows as -$250.
QString dollars(qint64 amount)
{
    return (amount < 0 ? QStringLiteral("-$") : QStringLiteral("$"))
        + QString::number(qAbs(amount));
}

StatisticsPage gamesPage(const PokerTally &tally)
{
    const QList<StatisticsText::Row> rows{
        {PokerStatisticsPages::tr("Games of 1000 hands finished"), QString::number(tally.games)},
        {PokerStatisticsPages::tr("Average final bank"),
         tally.games > 0 ? dollars(qRound64(double(tally.bankTotal) / double(tally.games)))
                         : QStringLiteral("-")},
        {PokerStatisticsPages::tr("Best final bank"),
         tally.bestBank ? dollars(*tally.bestBank) : QStringLiteral("-")},
        {PokerStatisticsPages::tr("Hands played"), QString::number(tally.hands)},
        {PokerStatisticsPages::tr("Money staked"), dollars(tally.staked)},
        {PokerStatisticsPages::tr("Money paid back"), dollars(tally.paidBack)},
        {PokerStatisticsPages::tr("Return"), percent(tally.paidBack, tally.staked)},
    };
    return {PokerStatisticsPages::tr("Games"), StatisticsText::table(rows), {}};
}

StatisticsPage handsPage(const PokerTally &tally)
{
    // The headers are escaped because a translation may contain HTML characters.
    QString text = QStringLiteral("<table cellspacing=\"4\"><tr><th align=\"left\">%1</th>"
                                  "<th>%2</th><th>%3</th><th>%4</th></tr>")
                       .arg(PokerStatisticsPages::tr("Hand").toHtmlEscaped(),
                            PokerStatisticsPages::tr("Dealt").toHtmlEscaped(),
                            PokerStatisticsPages::tr("Expected when dealt").toHtmlEscaped(),
                            PokerStatisticsPages::tr("Made").toHtmlEscaped());
    QStringList labels;
    QList<qreal> shares;
    for (int rank = 0; rank < HandRankCount; ++rank) {
        const QString name = handRankName(rank);
        text += QStringLiteral("<tr><td>%1</td><td align=\"right\">%2 (%3)</td>"
                               "<td align=\"right\">%4</td><td align=\"right\">%5 (%6)</td></tr>")
                    .arg(name.toHtmlEscaped())
                    .arg(tally.dealt[rank])
                    .arg(percent(tally.dealt[rank], tally.hands))
                    .arg(percent(PokerStatistics::DealsOfRank[rank], PokerStatistics::AllDeals))
                    .arg(tally.made[rank])
                    .arg(percent(tally.made[rank], tally.hands));
        labels << name;
        // The chart shares are fractions of the hands played; with no hands they are 0, and no
        // chart is attached below.
        shares << (tally.hands > 0 ? qreal(tally.made[rank]) / qreal(tally.hands) : 0);
    }
    text += QStringLiteral("</table>");
    StatisticsPage page{PokerStatisticsPages::tr("Hands"), text, {}};
    if (tally.hands > 0)
        page.chart = [labels, shares](ChartMaker &maker, QWidget *parent) {
            return maker.barChart(PokerStatisticsPages::tr("Hands made after the draw"), labels,
                                  shares, parent);
        };
    return page;
}

StatisticsPage gameUnderWayPage(const PokerBankLine &line)
{
    // Taking the first entry as the bank before any hand, three entries mean two hands played.
    const qint64 hands = qint64(line.bank.size()) - 1;
    const QList<StatisticsText::Row> rows{
        {PokerStatisticsPages::tr("Hands played"), QString::number(hands)},
        {PokerStatisticsPages::tr("Bank"), dollars(line.bank.back())},
        {PokerStatisticsPages::tr("Best play could expect"),
         dollars(qRound64(line.perfect.back()))},
    };
    ChartMaker::Line bank{PokerStatisticsPages::tr("Your bank"), QColor(0, 0, 128), {}};
    ChartMaker::Line perfect{
        PokerStatisticsPages::tr("Best play, expected"), QColor(128, 0, 0), {}, true};
    // perfect is read at the same positions as bank, so it must be at least as long.
    for (std::size_t hand = 0; hand < line.bank.size(); ++hand) {
        bank.points << QPointF(qreal(hand), qreal(line.bank[hand]));
        perfect.points << QPointF(qreal(hand), line.perfect[hand]);
    }
    return {PokerStatisticsPages::tr("This game"), StatisticsText::table(rows),
            [lines = QList<ChartMaker::Line>{bank, perfect}](ChartMaker &maker, QWidget *parent) {
                return maker.lineChart(PokerStatisticsPages::tr("Bank after each hand"),
                                       PokerStatisticsPages::tr("Hand"),
                                       PokerStatisticsPages::tr("Dollars"), lines, parent);
            }};
}

}

QList<StatisticsPage> pokerStatisticsPages(const StatisticsFile &file, const PokerBankLine &line)
{
    const PokerTally tally = PokerStatistics::read(file);
    QList<StatisticsPage> pages{gamesPage(tally), handsPage(tally)};
    if (!line.bank.empty())
        pages << gameUnderWayPage(line);
    return pages;
}
