/*
 * Gives the human player a hint on the Twelve table: either a card framed in a coloured HintFrame,
 * or, while bidding, the auctioned card's worth in the status line. showHint clears the old frame,
 * then acts on at most one case of the turn state. Pressing any card also clears the frame.
 */
#include "TwelveHintView.h"

#include "HintFrame.h"
#include "Picture.h"
#include "TwelveHint.h"
#include "TwelveTable.h"

namespace {

const QColor FrameColour(255, 200, 0);

} // namespace

TwelveHintView::TwelveHintView(TwelveTable *table)
    : QObject(table)
    , table(table)
    , frame(new HintFrame(table, FrameColour, HintFrame::WhenMoved::Goes))
{
    connect(table, &TwelveTable::cardPressed, frame, &HintFrame::clear);
}

void TwelveHintView::showHint(const TwelveGame &game, TurnState state)
{
    frame->clear();
    // Putting comes first: the hand card to put is framed while the player's card for this turn is
    // not yet put.
    const bool mayPut = (state == TurnState::Travelling || state == TurnState::WaitingForPut)
        && game.TurnSlot[HumanSeat].MoveState == MoveNotPut;
    if (mayPut) {
        frame->mark(table->faces[hintPutCard(game)]);
        return;
    }
    if (state == TurnState::Choosing && !game.Bought[HumanSeat]) {
        // A slot of 0 frames nothing.
        if (const int slot = hintChooseSlot(game))
            frame->mark(table->faces[game.TurnSlot[slot].Card]);
        return;
    }
    if (state == TurnState::Bidding && !game.Bought[HumanSeat]) {
        // A worth may be negative, which %n does not show: the plural goes by the size.
        const int worth = hintCardWorth(game, game.AuctionSlot);
        table->SetStatus(
            tr("This card is worth %1 points to you.", nullptr, qAbs(worth)).arg(worth));
    }
}

void TwelveHintView::clear()
{
    frame->clear();
}

QWidget *TwelveHintView::framedCard() const
{
    return frame->picture();
}
