/*
 * Implements the rules of a Twelve game on a TwelveGame: resetting a game, starting rounds and
 * dealing, finding each hand's best run, placing the seats and paying prizes, spotting drawn
 * rounds and computing the final score. NewGame resets, and NextRound copies the previous score
 * row and calls Deal. EvaluateHands fills HandRun, which roundDrawn and RankRound then read.
 * EndGame reads the last score row once the last round is over. Seats count from 1 in every table,
 * and the helpers in the anonymous namespaces serve evaluateHand and heldUp.
 */
#include "TwelveRules.h"

#include "Random.h"

#include <algorithm>
#include <cmath>
#include <numeric>

int heldCount(const Hand &hand)
{
    return static_cast<int>(std::count(hand.begin(), hand.end(), true));
}

// Building a default game and copying back only the kept fields resets every other field at once,
// RoundNo included.
void NewGame(TwelveGame &game)
{
    TwelveGame fresh;
    fresh.Difficulty = game.Difficulty;
    fresh.ScoringMode = game.ScoringMode;
    fresh.FinalScore = game.FinalScore;
    fresh.PlayerNames = game.PlayerNames;
    // Only round 1 starts at StartingPoints; later rows hold NotPlayed until NextRound copies the
    // previous row into them.
    for (int round = 1; round <= RoundCount; ++round)
        for (int seat = 1; seat <= SeatCount; ++seat)
            fresh.Scores[round][seat] = round == 1 ? StartingPoints : NotPlayed;
    game = fresh;
}

bool NextRound(TwelveGame &game, Random &random)
{
    if (game.RoundNo >= RoundCount)
        return false;
    ++game.RoundNo;
    // Round 1 keeps the row NewGame wrote, and each later row starts as a copy of the one before
    // so RankRound can add prizes to it.
    if (game.RoundNo > 1)
        game.Scores[game.RoundNo] = game.Scores[game.RoundNo - 1];
    game.RankPutCount.fill(0);
    game.TurnNo = 0;
    Deal(game, random);
    return true;
}

void Deal(TwelveGame &game, Random &random)
{
    for (auto &hand : game.Holding)
        hand.fill(false);
    // With HumanSince at 0 the human's new cards count as held since turn 0 of the round.
    game.HumanSince.fill(0);
    game.SeenWith.fill(0);
    game.SeenFrom.fill(0);
    PerSeat<int> dealt{};
    for (int card = 0; card < CardCount; ++card) {
        int seat;
        // A seat that already has HandSize cards is drawn again, so no hand grows past thirteen
        // and the last cards go only to seats with room left.
        do
            seat = random.random(SeatCount) + 1;
        while (dealt[seat] == HandSize);
        ++dealt[seat];
        game.Holding[seat][card] = true;
    }
}

namespace {

// Length of the run of held ranks from start in one suit, at most a full run.
int runFrom(const Hand &hand, int suit, int start)
{
    // Ranks wrap through rankAfter: a run from the queen can take in the king and the ace, and one
    // from the ace goes on to the two and the three.
    int length = 0;
    while (length < RunLength && hand[cardOf(suit, rankAfter(start, length))])
        ++length;
    return length;
}

int runWeight(int start, int length)
{
    // For example, queen, king and ace weigh 10 + 10 + 11 = 31, and ace, two and three weigh 11 +
    // 2 + 3 = 16.
    int weight = 0;
    for (int step = 0; step < length; ++step)
        weight += RankValue[rankAfter(start, step)];
    return weight;
}

} // namespace

HandRunRecord evaluateHand(const Hand &hand)
{
    HandRunRecord best;
    best.TieBreak = -1;
    // For every start rank, each length is scored as the length times the number of suits holding
    // a run that long. A full run in all four suits gives TwelveValue. Because TieBreak starts at
    // -1 and ties go to the later candidate, an empty hand still gets a record: the last one
    // tried, start 12 with length 1 and value 0.
    for (int start = 0; start < RankCount; ++start) {
        std::array<int, SuitCount> runs{};
        for (int suit = 0; suit < SuitCount; ++suit)
            runs[suit] = runFrom(hand, suit, start);
        // Shorter lengths can count more suits: runs of 3, 2, 2 and 0 score 3 at length 3 but 2 ×
        // 3 = 6 at length 2.
        for (int length = RunLength; length >= 1; --length) {
            const int suits = static_cast<int>(
                std::count_if(runs.begin(), runs.end(), [&](int run) { return run >= length; }));
            const int value = length * suits;
            // The weight counts once per suit: two suits holding queen, king and ace give 2 × 31 =
            // 62.
            const int tieBreak = suits > 0 ? suits * runWeight(start, length) : 0;
            // Among equal candidates the one examined last wins.
            if (value > best.Value || (value == best.Value && tieBreak >= best.TieBreak)) {
                best.Value = value;
                best.Length = length;
                best.Start = start;
                best.TieBreak = tieBreak;
            }
        }
    }
    return best;
}

bool EvaluateHands(TwelveGame &game)
{
    bool twelve = false;
    for (int seat = 1; seat <= SeatCount; ++seat) {
        game.HandRun[seat] = evaluateHand(game.Holding[seat]);
        // Every seat is evaluated before the test, so HandRun is filled for all seats even after
        // one holds a twelve.
        twelve = twelve || game.HandRun[seat].Value == TwelveValue;
    }
    return twelve;
}

namespace {

// Orders by value, then tie break, then start rank. Fully equal records give false, so RankRound
// keeps the lower-numbered seat ahead.
bool ranksAbove(const HandRunRecord &candidate, const HandRunRecord &pick)
{
    if (candidate.Value != pick.Value)
        return candidate.Value > pick.Value;
    if (candidate.TieBreak != pick.TieBreak)
        return candidate.TieBreak > pick.TieBreak;
    return candidate.Start > pick.Start;
}

} // namespace

void DrawRound(TwelveGame &game)
{
    for (int seat = 1; seat <= SeatCount; ++seat) {
        game.HandRun[seat].Place = 0;
        game.HandRun[seat].Prize = 0;
    }
}

bool roundDrawn(const TwelveGame &game)
{
    // Skips unused seat 0. The result is only as current as the last EvaluateHands call.
    return std::none_of(game.HandRun.begin() + 1, game.HandRun.end(),
                        [](const HandRunRecord &run) { return run.Value == TwelveValue; });
}

namespace {

// Whether the window of three ranks from this rank holds a card the human has kept at least
// HeldUpTurns turns.
bool heldUpWindow(const TwelveGame &game, int windowStart)
{
    // A window is RunLength ranks in all four suits, wrapping. A card of rank r therefore falls in
    // the windows starting at r-2, r-1 and r.
    for (int step = 0; step < RunLength; ++step)
        for (int suit = 0; suit < SuitCount; ++suit) {
            const int card = cardOf(suit, rankAfter(windowStart, step));
            if (game.Holding[HumanSeat][card] && game.TurnNo - game.HumanSince[card] >= HeldUpTurns)
                return true;
        }
    return false;
}

} // namespace

bool heldUp(const TwelveGame &game)
{
    // Returns false at the first window without a long-held card. A twelve needs a whole window,
    // so only when every window is blocked can no seat complete one.
    for (int start = 0; start < RankCount; ++start)
        if (!heldUpWindow(game, start))
            return false;
    return true;
}

void RankRound(TwelveGame &game)
{
    // Place must be cleared first: a nonzero Place marks a seat as already placed in the selection
    // below.
    for (int seat = 1; seat <= SeatCount; ++seat) {
        game.HandRun[seat].Place = 0;
        game.HandRun[seat].Prize = 0;
    }
    // Each pass picks the best unplaced seat. The four places then pay 100, 50, 25 and 0 into the
    // current round's row, which RoundNo must index.
    for (int place = 1; place <= SeatCount; ++place) {
        int pick = 0;
        for (int seat = 1; seat <= SeatCount; ++seat) {
            if (game.HandRun[seat].Place != 0)
                continue;
            if (pick == 0 || ranksAbove(game.HandRun[seat], game.HandRun[pick]))
                pick = seat;
        }
        game.HandRun[pick].Place = place;
        game.HandRun[pick].Prize = PrizeTable[place];
    }
    for (int seat = 1; seat <= SeatCount; ++seat)
        game.Scores[game.RoundNo][seat] += game.HandRun[seat].Prize;
}

double roundHalfToEven(double value)
{
    // Exact halves go to the even neighbour: 2.5 gives 2 × round(1.25) = 2, and 3.5 gives 2 ×
    // round(1.75) = 4.
    if (std::abs(value - std::trunc(value)) == 0.5)
        return 2.0 * std::round(value / 2.0);
    return std::round(value);
}

int finalScoreOf(const PerSeat<int> &lastRow, int scoringMode)
{
    // Any mode other than SimpleScoring is scored by average. For example, a last row of 1200,
    // 1000, 900 and 900 has a mean of 1000, so the distance is 200 and the score is (200 + 1000) ×
    // 1.3 = 1560.
    if (scoringMode == SimpleScoring)
        return lastRow[HumanSeat];
    const double sum = std::accumulate(lastRow.begin() + 1, lastRow.end(), 0.0);
    const double distance = lastRow[HumanSeat] - sum / SeatCount;
    return static_cast<int>(
        roundHalfToEven((distance + AverageScoringBase) * AverageScoringFactor));
}

bool EndGame(TwelveGame &game)
{
    // The GameOver guard keeps a second call from computing FinalScore again.
    if (game.RoundNo != RoundCount || game.GameOver)
        return false;
    game.GameOver = true;
    game.FinalScore = finalScoreOf(game.Scores[RoundCount], game.ScoringMode);
    return true;
}

int difficultyLevel(double difficulty)
{
    // Difficulty 1.0 gives 1 and 4.0 gives 7. Difficulty 1.75 gives 2.5, which rounds to 2, and
    // 2.25 gives 3.5, which rounds to 4.
    return static_cast<int>(roundHalfToEven(2.0 * difficulty - 1.0));
}

std::string scoringCode(int scoringMode)
{
    // Any mode other than SimpleScoring gives "A".
    return scoringMode == SimpleScoring ? "S" : "A";
}
