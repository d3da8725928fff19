/*
 * Keyboard control for the golf table, built on TableKeys. Each key handler finds the place it
 * means, an exposed card or the stock picture, and play runs the same window method a click on it
 * runs. places lists the row that Left and Right walk. rowForStep hands that row to TableKeys with
 * fresh accessible descriptions. After each play, the row is read again so the frame settles on
 * the changed layout.
 */
#include "GolfKeys.h"

#include "FocusFrame.h"
#include "GolfWindow.h"
#include "KeyDispatch.h"
#include "Picture.h"

GolfKeys::GolfKeys(GolfWindow &window)
    : TableKeys(window, window.table)
    , window(window)
{
    keys->on({Qt::Key_Return, Qt::Key_Enter, Qt::Key_Space}, [this] { return playFramed(); });
    // The column number from onDigits is 1-based and is made 0-based here.
    keys->onDigits(GolfLayout::MaxColumns, [this](int column) { return playColumn(column - 1); });
    keys->on({Qt::Key_S}, [this] { return turnStock(); });
}

QString GolfKeys::summary()
{
    return tr("Left, Right: move between the exposed cards and the stock\n"
              "Return, Space: play the framed card, or turn the stock\n"
              "1 to 9, 0: play the exposed card of column 1 to 10\n"
              "S: turn the stock\n"
              "Backspace: back up\n"
              "F2: new game\n"
              "Ctrl+T: statistics\n"
              "F1: help");
}

QWidget *GolfKeys::exposedCard(int column) const
{
    const GolfGame &golf = window.game();
    // A column beyond the deal or an empty column has no exposed card. The null it gives makes
    // play do nothing but resettle the frame.
    if (column >= golf.Columns() || golf.ColumnLen(column) == 0)
        return nullptr;
    // The last card of a column is the exposed one. Tableau gives its card id, which indexes the
    // window's card pictures.
    return window.cardPictures[golf.Tableau(column, golf.ColumnLen(column) - 1)];
}

QList<QWidget *> GolfKeys::places() const
{
    QList<QWidget *> row;
    for (int column = 0; column < window.game().Columns(); ++column)
        if (QWidget *card = exposedCard(column))
            row << card;
    // The stock is a place only while its picture shows.
    if (window.stockPicture->isVisible())
        row << window.stockPicture;
    return row;
}

void GolfKeys::describe(const QList<QWidget *> &row)
{
    for (int column = 0; column < window.game().Columns(); ++column)
        if (QWidget *card = exposedCard(column); card && row.contains(card))
            card->setAccessibleDescription(tr("exposed in column %1").arg(column + 1));
}

QList<QWidget *> GolfKeys::rowForStep()
{
    const QList<QWidget *> row = places();
    describe(row);
    return row;
}

// Plays as the left click on the card or the stock, then the frame stays at its place.
void GolfKeys::play(QWidget *place)
{
    // The stock turns, and a card is pressed as with the left button. A null place plays nothing,
    // but the row and frame below are still refreshed.
    if (place == window.stockPicture)
        window.turnStock();
    else if (place)
        window.cardPressed(static_cast<Picture *>(place), Qt::LeftButton);
    const QList<QWidget *> row = places();
    describe(row);
    mark->settle(row);
}

// Unseen, the keyboard's card is shown first rather than played.
bool GolfKeys::playFramed()
{
    const QList<QWidget *> row = places();
    // If the frame is not on the row, the first press only brings the frame into view through
    // step(0).
    if (!mark->isOn(row))
        return step(0);
    play(mark->placeIn(row));
    return true;
}

bool GolfKeys::playColumn(int column)
{
    play(exposedCard(column));
    // The key is taken even when the column has no card to play.
    return true;
}

bool GolfKeys::turnStock()
{
    play(window.stockPicture);
    return true;
}
