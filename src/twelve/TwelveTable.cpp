/*
 * The table widget paints the room and holds every picture and label of a game of Twelve. These
 * are the card faces and backs, run frames, seat markers, bid and score panels, the bid buttons,
 * two centre panels and a status line. Each is placed in designed table coordinates through parts,
 * which scales it to the widget. The constructor makes them all, mostly hidden; the window then
 * calls LayoutHands, showAuction, showMarkers, CentrePanel and the others, which read the
 * TwelveGame the table holds by reference. rescale re-places the parts and redraws the pictures
 * for the new pixel ratio after a resize or a change of screen. Hover lighting comes from the
 * event filter and the cardActs callback, and a press on a face is passed on as cardPressed.
 */
#include "TwelveTable.h"

#include "CardLibrary.h"
#include "CardName.h"
#include "FormParts.h"
#include "Picture.h"
#include "TableScale.h"
#include "TwelveRoom.h"

#include <QApplication>
#include <QFrame>
#include <QLabel>
#include <QPaintEvent>
#include <QPainter>
#include <QPushButton>
#include <QRegion>
#include <QStatusBar>

using namespace TwelveTableLayout;

namespace {

QFont arialBold(int points)
{
    QFont font(QStringLiteral("Arial"));
    font.setPointSize(points);
    font.setBold(true);
    return font;
}

// Seats round the table from the player hold their cards upright, turned counter-clockwise,
// upside down and turned clockwise.
CardBacks::Turn backTurn(int seat)
{
    using enum CardBacks::Turn;
    // Indexed by seat - 1, so seat 1, the player, holds its backs upright.
    constexpr CardBacks::Turn turns[]{Upright, CounterClockwise, UpsideDown, Clockwise};
    return turns[seat - 1];
}

QString seatPanelPicture(int seat)
{
    // Seat 3 gives "Bid3"; a seat's bid panel and score box draw the same picture.
    return QStringLiteral("Bid%1").arg(seat);
}

// Beside a table smaller than its window.
const QColor Surround(32, 32, 32);

}

TwelveTable::TwelveTable(const TwelveGame &game, QWidget *parent)
    : QWidget(parent)
    , parts(this)
    , game(game)
{
    // The ratio is set before any picture is made, so the first pixmaps are drawn for this screen.
    tableArt.setRatio(devicePixelRatioF());
    // The room and the bands beside it cover the table; nothing needs painting below them.
    setAttribute(Qt::WA_OpaquePaintEvent);
    // The table is never scaled below its designed size.
    setMinimumSize(TableSize);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    createFixedParts();
    createPictures();
}

TwelveTable::~TwelveTable() = default;

QSize TwelveTable::sizeHint() const
{
    return TableSize;
}

Picture *TwelveTable::picture(QWidget *parent, QSize size, const QString &artName)
{
    auto *created = new Picture(parent);
    // Made at the origin with its designed size; callers move it afterwards.
    parts.place(created, QRect(QPoint(), size));
    // Only named pictures are drawn here and remembered, so that rescale can draw them again;
    // cards get their pixmaps from DrawCardPictures.
    if (!artName.isEmpty()) {
        created->setPixmap(tableArt.picture(artName, size));
        artPictures.emplace_back(created, artName);
    }
    return created;
}

// Numbers on a seat's panel: white on the dark seat colours, black on yellow.
QLabel *TwelveTable::centredLabel(int seat, QSize size, const QFont &font)
{
    auto *label = new QLabel(this);
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, SeatTextColours[seat]);
    label->setPalette(palette);
    parts.place(label, QRect(QPoint(), size));
    label->setAlignment(Qt::AlignCenter);
    label->setFont(font);
    parts.keepFont(label);
    // The label only shows a number on its picture; clicks belong to what lies below.
    label->setAttribute(Qt::WA_TransparentForMouseEvents);
    return label;
}

// A panel in the middle of the table: a picture with buttons on it.
QFrame *TwelveTable::centrePanel(const QString &pictureName)
{
    auto *panel = new QFrame(this);
    parts.place(panel, QRect(QPoint(), CentrePanelSize));
    picture(panel, CentrePanelSize, pictureName);
    panel->hide();
    return panel;
}

QPushButton *TwelveTable::panelButton(QFrame *panel, const QString &caption, QPoint place)
{
    auto *button = new QPushButton(caption, panel);
    parts.place(button, QRect(place, PanelButtonSize));
    // A longer translation is set smaller, before the font is kept.
    constexpr int Bevel = 8;
    shrinkToFit(button, caption, PanelButtonSize.width() - Bevel);
    parts.keepFont(button);
    return button;
}

void TwelveTable::createFixedParts()
{
    QFont nameFont = font();
    nameFont.setBold(true);
    for (int seat = 1; seat <= SeatCount; ++seat) {
        // Name labels are indexed by seat from 1, like the other per-seat arrays here.
        ElidedLabel *name = nameLabels[seat] = new ElidedLabel(this);
        parts.place(name, NameLabels[seat]);
        name->setAlignment(Qt::AlignCenter);
        name->setFont(nameFont);
        parts.keepFont(name);
        QPalette palette = name->palette();
        palette.setColor(QPalette::WindowText, SeatTextColours[seat]);
        name->setPalette(palette);
    }

    bidButtonBackdrop = picture(this, ButtonBackdrop.size(), QStringLiteral("ButtonPanel"));
    parts.moveTo(bidButtonBackdrop, ButtonBackdrop.topLeft());
    const std::pair<Picture **, const char *> buttons[] = {{&bidOneButton, "BidPlus1"},
                                                           {&bidFiveButton, "BidPlus5"},
                                                           {&atAllCostsButton, "BidAtAllCosts"},
                                                           {&noMoreButton, "BidNoMore"}};
    // Pairs the buttons, in the order listed, with BidButtonPlaces.
    int place = 0;
    for (const auto &[button, name] : buttons) {
        *button = picture(this, BidButtonSize, QString::fromLatin1(name));
        parts.moveTo(*button, BidButtonPlaces[place++]);
        // Nothing is on sale yet.
        (*button)->setEnabled(false);
    }
    bidOneButton->setAccessibleName(QStringLiteral("+1"));
    bidFiveButton->setAccessibleName(QStringLiteral("+5"));
    atAllCostsButton->setAccessibleName(tr("At all costs"));
    noMoreButton->setAccessibleName(tr("No more"));

    saleFrame = picture(this, AuctionFrameSize, QStringLiteral("AuctionFrame"));
    saleFrame->setAccessibleName(tr("Card on sale"));
    saleFrame->hide();

    // Each panel's default button takes Enter while its panel shows (see CentrePanel): the
    // window has one default button at a time.
    roundEndPanel = centrePanel(QStringLiteral("EndOfRound"));
    roundEndPanel->setAccessibleName(tr("End of round"));
    roundEndOkButton = panelButton(roundEndPanel, tr("OK"), EndOfRoundOkPlace);
    roundEndNote = new QLabel(this);
    roundEndNote->setAlignment(Qt::AlignCenter);
    roundEndNote->setAutoFillBackground(true);
    QPalette notePalette = roundEndNote->palette();
    notePalette.setColor(QPalette::Window, QColor(0, 64, 0));
    notePalette.setColor(QPalette::WindowText, QColor(255, 236, 160));
    roundEndNote->setPalette(notePalette);
    roundEndNote->setFont(arialBold(RoundEndNotePoints));
    // The note sits under the centre panel, a quarter of its own height below the panel's bottom
    // edge.
    const QRect panel = centred(CentrePanelSize);
    parts.place(roundEndNote, QRect(panel.left(), panel.bottom() + 1 + RoundEndNoteHeight / 4,
                                    panel.width(), RoundEndNoteHeight));
    parts.keepFont(roundEndNote);
    roundEndNote->hide();
    gameOverPanel = centrePanel(QStringLiteral("GameOver"));
    gameOverPanel->setAccessibleName(tr("Game over"));
    exitButton = panelButton(gameOverPanel, tr("Exit"), GameOverExitPlace);
    newGameButton = panelButton(gameOverPanel, tr("New game"), GameOverNewGamePlace);

    statusLine = new QStatusBar(this);
    statusLine->setSizeGripEnabled(false);
    // On the window's colour, also where the table is smaller than its widget.
    statusLine->setAutoFillBackground(true);
    // The status line takes the bottom band of the designed table.
    parts.place(statusLine, QRect(0, H - StatusHeight, W, StatusHeight));
    parts.keepFont(statusLine);
}

void TwelveTable::createPictures()
{
    for (int index = 0; index < CardCount; ++index) {
        // Backs are grouped by seat: indices 0..HandSize-1 belong to seat 1, the next HandSize to
        // seat 2, and so on.
        const int seat = index / HandSize + 1;
        backs[index] = picture(this, uprightSeat(seat) ? UprightCard : LyingCard);
        backs[index]->setAccessibleName(tr("Card back"));
    }
    for (int card = 0; card < CardCount; ++card) {
        Picture *face = faces[card] = picture(this, UprightCard);
        // The tag is the card id, which eventFilter reads back.
        face->setTag(card);
        face->installEventFilter(this);
        // Each face passes its own card id on when pressed.
        connect(face, &Picture::pressed, this, [this, card] { Q_EMIT cardPressed(card); });
    }
    // One run frame per card, so every card of a run can be framed at once.
    for (Picture *&runFrame : runFrames)
        runFrame = picture(this, RunFrameSize, QStringLiteral("RunFrame"));
    for (int seat = 1; seat <= SeatCount; ++seat) {
        QWidget *bar = markers[seat] = new QWidget(this);
        parts.place(bar, QRect(QPoint(), uprightSeat(seat) ? UprightMarker : LyingMarker));
        QPalette palette = bar->palette();
        palette.setColor(QPalette::Window, SeatColours[seat]);
        bar->setPalette(palette);
        bar->setAutoFillBackground(true);
    }
    for (int seat = 1; seat <= SeatCount; ++seat)
        bidPanels[seat] = picture(this, BidPanelSize, seatPanelPicture(seat));
    for (int seat = 1; seat <= SeatCount; ++seat)
        bidLabels[seat] = centredLabel(seat, BidPanelSize, arialBold(BidFontPoints));
    for (int seat = 1; seat <= SeatCount; ++seat) {
        // Drawn for the bid panel's size: the box shows the same picture smaller.
        scoreBoxes[seat] = picture(this, BidPanelSize, seatPanelPicture(seat));
        parts.place(scoreBoxes[seat], scoreBox(seat));
    }
    for (int seat = 1; seat <= SeatCount; ++seat) {
        QLabel *score = scoreLabels[seat]
            = centredLabel(seat, ScoreBoxSize, arialBold(ScoreFontPoints));
        parts.place(score, scoreBox(seat));
        score->setText(QString::number(StartingPoints));
    }
    // Every card, back and run frame starts hidden until a deal lays them out.
    for (std::array<Picture *, CardCount> *set : {&backs, &faces, &runFrames})
        for (Picture *hidden : *set)
            hidden->hide();
    for (int seat = 1; seat <= SeatCount; ++seat) {
        markers[seat]->hide();
        bidPanels[seat]->hide();
        bidLabels[seat]->hide();
    }
    // Panels are raised above the cards, then the labels above the panels, so each number shows on
    // its panel.
    for (int seat = 1; seat <= SeatCount; ++seat)
        bidPanels[seat]->raise();
    for (int seat = 1; seat <= SeatCount; ++seat)
        bidLabels[seat]->raise();
}

void TwelveTable::paintRoom()
{
    // Drawn at the scale times the device pixel ratio, so the room has one pixel per device pixel.
    room = TwelveRoom::paint(parts.scale().factor() * devicePixelRatioF());
    update();
}

void TwelveTable::paintEvent(QPaintEvent *event)
{
    QPainter painter(this);
    // Each pixel once: the bands beside a table smaller than its widget, then the room.
    const QRect table = parts.scale().toWidget(QRect(QPoint(), TableSize));
    // The widget less the table gives the bands beside it.
    for (const QRect &band : QRegion(rect()).subtracted(table))
        painter.fillRect(band, Surround);
    // Rectangle by rectangle: under a clip of several rectangles (the cards that moved) the
    // painter draws line by line, handing the lines to other threads and waiting for them.
    const QRect shown = parts.scale().toWidget(QRect(QPoint(), RoomSize));
    for (const QRect &dirty : event->region()) {
        painter.setClipRect(dirty);
        painter.drawPixmap(shown, room);
    }
}

// A window moved to a screen of another pixel ratio draws every picture anew for it at once.
bool TwelveTable::event(QEvent *event)
{
    // ScreenChangeInternal is Qt's internal event for a move to another screen.
    if (event->type() == QEvent::ScreenChangeInternal)
        rescale();
    return QWidget::event(event);
}

void TwelveTable::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    rescale();
}

// The whole table follows its widget: every part placed and lettered for the new scale, and
// the pictures drawn for it, before anything is painted.
void TwelveTable::rescale()
{
    // moved tells whether the new scale changed any placement.
    const bool moved = parts.rescale(TableScale::fitting(size(), TableSize));
    const qreal ratio = parts.scale().factor() * devicePixelRatioF();
    // With nothing moved and the ratio the card art was last drawn for, every pixmap is already
    // right and nothing is redrawn.
    if (!moved && qFuzzyCompare(ratio, cardArt.ratio()))
        return;
    tableArt.setRatio(ratio);
    for (const auto &[part, name] : artPictures)
        part->setPixmap(tableArt.picture(name, parts.designed(part).size()));
    cardArt.setRatio(ratio);
    // The cards are drawn again with the back chosen last.
    DrawCardPictures(backIndex);
    // The room is drawn again only if it has been drawn before.
    if (!room.isNull())
        paintRoom();
}

void TwelveTable::DrawCardPictures(int back)
{
    // The chosen back is kept so that rescale can draw it again.
    backIndex = back;
    for (int card = 0; card < CardCount; ++card) {
        faces[card]->setPixmapSource(cardArt.faces().source(card));
        faces[card]->setAccessibleName(cardName(card));
    }
    for (int index = 0; index < CardCount; ++index)
        backs[index]->setPixmap(cardArt.backs(backTurn(index / HandSize + 1))[backIndex]);
}

// which 0 lays every seat; any other value lays only that seat.
void TwelveTable::LayoutHands(int which, bool stretch)
{
    // Run frames are hidden on every call, even when only one seat is laid out.
    for (Picture *frame : runFrames)
        frame->hide();
    for (int seat = 1; seat <= SeatCount; ++seat) {
        if (which != 0 && which != seat)
            continue;
        const auto placed = handLayout(seat, game.Holding[seat], stretch);
        if (seat == HumanSeat) {
            // Faces are all hidden only when every seat is laid, so laying the player's hand alone
            // keeps the faces shown elsewhere.
            if (which == 0)
                for (Picture *face : faces)
                    face->hide();
            for (const PlacedCard &card : placed) {
                parts.place(faces[card.card], QRect(card.place, UprightCard));
                faces[card.card]->show();
            }
            continue;
        }
        // The computers' backs stand for their cards in id order: suits show, cards do not.
        for (int index = 0; index < HandSize; ++index) {
            Picture *back = handBack(seat, index);
            if (index < static_cast<int>(placed.size())) {
                parts.moveTo(back, placed[index].place);
                back->show();
            } else {
                back->hide();
            }
        }
    }
    // Face-up middle cards are shown again, since hiding every face above hides them too; the sold
    // card stays hidden.
    for (int slot = 1; slot <= SlotCount; ++slot)
        if (game.TurnSlot[slot].FaceUp && slot != soldSlot)
            faces[game.TurnSlot[slot].Card]->show();
}

void TwelveTable::ShowRoundEndHands()
{
    for (Picture *back : backs)
        back->hide();
    for (Picture *frame : runFrames)
        frame->hide();
    for (int seat = 1; seat <= SeatCount; ++seat) {
        const Hand &hand = game.Holding[seat];
        const HandRunRecord &run = game.HandRun[seat];
        for (const PlacedCard &card : roundEndLayout(seat, hand)) {
            parts.place(faces[card.card], QRect(card.place, UprightCard));
            faces[card.card]->show();
            const int suit = suitOf(card.card);
            bool suitHoldsRun = true;
            bool inRun = false;
            // A card is framed when its suit holds every rank of the seat's run and its own rank
            // is one of those ranks; a run of length 0 frames nothing.
            for (int step = 0; step < run.Length; ++step) {
                const int rank = rankAfter(run.Start, step);
                suitHoldsRun = suitHoldsRun && hand[cardOf(suit, rank)];
                inRun = inRun || rank == rankOf(card.card);
            }
            if (suitHoldsRun && inRun) {
                parts.moveTo(runFrames[card.card], card.place);
                runFrames[card.card]->show();
            }
        }
    }
}

void TwelveTable::ShowPlaces()
{
    for (int seat = 1; seat <= SeatCount; ++seat) {
        // The finishing place shows on the seat's panel, laid where placePanel puts it.
        showSeatPanel(seat, placePanel(seat), QString::number(game.HandRun[seat].Place));
        describeSeatPanel(bidPanels[seat], seat, tr("Place: %1").arg(game.HandRun[seat].Place));
    }
}

void TwelveTable::showSeatPanel(int seat, QRect place, const QString &text)
{
    for (QWidget *part :
         {static_cast<QWidget *>(bidPanels[seat]), static_cast<QWidget *>(bidLabels[seat])}) {
        parts.place(part, place);
        // Raised on each showing, so the panel covers the cards laid since it was made.
        part->raise();
        part->show();
    }
    bidLabels[seat]->setText(text);
}

// Read out as the seat's name with what its panel shows.
void TwelveTable::describeSeatPanel(QWidget *panel, int seat, const QString &description)
{
    panel->setAccessibleName(QString::fromStdString(game.PlayerNames[seat]));
    panel->setAccessibleDescription(description);
}

void TwelveTable::showRoundEndNote(const QString &note)
{
    roundEndNote->setText(note);
    // An empty note hides the band.
    roundEndNote->setVisible(!note.isEmpty());
    roundEndPanel->setAccessibleDescription(note);
    roundEndNote->raise();
}

void TwelveTable::CentrePanel(QWidget *panel)
{
    parts.place(panel, centred(CentrePanelSize));
    panel->raise();
    panel->show();
    // Any panel other than the round-end panel is taken to be the game-over panel, with New game
    // as its default.
    QPushButton *confirm = panel == roundEndPanel ? roundEndOkButton : newGameButton;
    confirm->setDefault(true);
    // Focus puts Space on the same button.
    confirm->setFocus();
}

void TwelveTable::SetStatus(const QString &text)
{
    if (text.isEmpty())
        statusLine->clearMessage();
    else
        statusLine->showMessage(text);
}

void TwelveTable::UpdateNameLabels()
{
    for (int seat = 1; seat <= SeatCount; ++seat)
        nameLabels[seat]->setFullText(QString::fromStdString(game.PlayerNames[seat]));
}

void TwelveTable::showScore(int seat, int points)
{
    scoreLabels[seat]->setText(QString::number(points));
    // Scores may be negative, which %n does not show: the plural goes by the size.
    describeSeatPanel(scoreBoxes[seat], seat,
                      tr("Score: %1 points", nullptr, qAbs(points)).arg(points));
}

void TwelveTable::showMarkers(MarkerMoment moment)
{
    // At the SaleClosed moment every mark but the player's is hidden.
    const bool saleUnderWay = moment == MarkerMoment::SaleClosed;
    for (int seat = 1; seat <= SeatCount; ++seat) {
        const int slot = game.Wanted[seat];
        // While a card is sold only the player's claim on another card stays marked; a claim
        // on a card that has gone to another seat marks nothing.
        const bool shown = slot != 0 && game.TurnSlot[slot].FaceUp
            && (!saleUnderWay || (seat == HumanSeat && slot != game.AuctionSlot));
        if (shown) {
            parts.place(markers[seat], marker(seat, middleCard(slot)));
            markers[seat]->setAccessibleName(
                tr("Wanted by %1").arg(QString::fromStdString(game.PlayerNames[seat])));
        }
        markers[seat]->setVisible(shown);
    }
}

void TwelveTable::showAuction()
{
    hideAuction();
    // With nobody in the auction, no bid or frame is shown.
    bool contested = false;
    for (int seat = 1; seat <= SeatCount; ++seat) {
        if (game.InAuction[seat]) {
            ShowBidPanel(seat);
            contested = true;
        }
    }
    if (!contested)
        return;
    // The current bid shows on the leader's panel.
    showBid(game.Leader);
    parts.place(saleFrame, auctionFrame(middleCard(game.AuctionSlot)));
    saleFrame->raise();
    saleFrame->show();
}

void TwelveTable::ShowBidPanel(int seat)
{
    showSeatPanel(seat, bidPanel(seat), QStringLiteral("0"));
}

void TwelveTable::showBid(int seat)
{
    // The player may bid in an auction he had no panel in.
    if (bidPanels[seat]->isHidden())
        ShowBidPanel(seat);
    bidLabels[seat]->setText(QString::number(game.Bid));
    describeSeatPanel(bidPanels[seat], seat, tr("Bid: %n points", nullptr, game.Bid));
}

void TwelveTable::hideAuction()
{
    for (int seat = 1; seat <= SeatCount; ++seat) {
        bidPanels[seat]->hide();
        bidLabels[seat]->hide();
    }
    saleFrame->hide();
}

void TwelveTable::clearMiddle()
{
    for (int slot = 1; slot <= SlotCount; ++slot) {
        // Each middle card gets its upright size back, undoing any narrowing while it turned.
        parts.resizeTo(travelling(slot), UprightCard);
        travelling(slot)->hide();
    }
    for (int seat = 1; seat <= SeatCount; ++seat)
        markers[seat]->hide();
    hideAuction();
    roundEndPanel->hide();
    roundEndNote->hide();
    gameOverPanel->hide();
    turnWidth = CardWidth;
    // 0 means no sold card, so LayoutHands shows every face-up middle card.
    soldSlot = 0;
}

void TwelveTable::setCardAction(std::function<bool(int)> acts)
{
    // The callback says whether a card may be clicked now; it drives the hover light.
    cardActs = std::move(acts);
}

void TwelveTable::enableBidButtons(const std::array<bool, 4> &enabled)
{
    Picture *const buttons[] = {bidOneButton, bidFiveButton, atAllCostsButton, noMoreButton};
    for (int index = 0; index < 4; ++index) {
        Picture *button = buttons[index];
        // Unchanged buttons are skipped, so their cursors are left alone.
        if (button->isEnabled() == enabled[index])
            continue;
        button->setEnabled(enabled[index]);
        if (enabled[index])
            button->setCursor(Qt::PointingHandCursor);
        else
            button->unsetCursor();
    }
}

void TwelveTable::refreshHover()
{
    // Called after the game changes, so the light follows the new rule without the mouse moving;
    // with no callback set, the card goes dark.
    if (hoveredCard >= 0)
        lightCard(hoveredCard, cardActs && cardActs(hoveredCard));
}

void TwelveTable::lightCard(int card, bool lit)
{
    // A translucent yellow laid over the face.
    static const QColor Light(255, 255, 150, 110);
    Picture *face = faces[card];
    face->setHighlight(lit ? Light : QColor());
    if (lit)
        face->setCursor(Qt::PointingHandCursor);
    else
        face->unsetCursor();
}

// A card that goes (put, sold, hidden at a deal) takes its light with it.
bool TwelveTable::eventFilter(QObject *watched, QEvent *event)
{
    const QEvent::Type type = event->type();
    if (type == QEvent::Enter || type == QEvent::Leave || type == QEvent::Hide) {
        // The filter is installed only on faces, so the watched object is a Picture whose tag is
        // its card id.
        const int card = static_cast<Picture *>(watched)->tag();
        if (type == QEvent::Enter) {
            // The light moves: the previous card goes dark before the new one is judged.
            if (hoveredCard >= 0)
                lightCard(hoveredCard, false);
            hoveredCard = card;
            refreshHover();
        } else if (card == hoveredCard) {
            lightCard(card, false);
            hoveredCard = -1;
        }
    }
    // The event always goes on to the base filter and is never eaten.
    return QWidget::eventFilter(watched, event);
}
