/*
 * A modal dialog shows the points after each round in a scrolling grid. The grid has a numbered
 * row per round and a column per seat, in the table's position order, with the names in row 0.
 * ShowScoreSheet hides the cells of the previous showing, fills rows 1 to the current round, and
 * strikes out every row but the last. It colours the seats that lead in the last row, adds a final
 * line when the game is over, sizes the scrolled sheet to the shown cells and runs exec. showEvent
 * lays a picture behind the sheet once one can be read, then centres the dialog.
 */
#include "TwelveScoreSheet.h"

#include "DataDir.h"
#include "FormParts.h"
#include "FormatGrouped.h"
#include "PictureFile.h"
#include "TwelveSeatOrder.h"
#include "WindowCentre.h"

#include <QFrame>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QScrollArea>
#include <algorithm>

TwelveScoreSheet *twelveScoreSheet = nullptr;

namespace {

constexpr QSize ClientSize{632, 428};
constexpr int PanelHeight = 41;
constexpr QRect OkRect{480, 8, 75, 25};
// The scrolled sheet's height: 428 - 41 = 387 px above the button panel.
constexpr int SheetHeight = ClientSize.height() - PanelHeight;

constexpr int CellHeight = 17;
// A row takes its 17 px cell plus 4 px of space, so rowTop gives 10 for row 0 and 73 for row 3.
constexpr int RowPitch = CellHeight + 4;
constexpr int TopMargin = 10;
constexpr int NumberLeft = 3;
constexpr int NumberWidth = 25;
// 632 / 4 - 21 = 137 px for each seat column.
constexpr int ColumnWidth = ClientSize.width() / 4 - 21;
constexpr int HeaderRaise = 5;
constexpr int FinalLineBelowRow = 40;
constexpr QRect FinalLineShape{0, 0, 625, 24};
constexpr int FinalLinePixels = 20;
constexpr int CellPoints = 10;

const QColor HeaderColour(0, 128, 0);
const QColor LeaderColourInGame(0, 0, 160);
const QColor LeaderColourGameOver(160, 0, 0);
const QColor OtherColour(Qt::black);
const QColor FinalLineColour(0, 0, 128);

int rowTop(int row)
{
    return RowPitch * row + TopMargin;
}

int columnLeft(int column)
{
    // The number column takes the first 25 px, and columns are 9 px apart: column 1 starts at 34,
    // column 2 at 137 + 18 + 25 = 180, and column 4 at 472, ending at 609.
    return (column - 1) * ColumnWidth + 9 * column + 25;
}

QFont arialBold()
{
    QFont font(QStringLiteral("Arial"));
    font.setBold(true);
    return font;
}

void setTextColour(QLabel *label, const QColor &colour)
{
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, colour);
    label->setPalette(palette);
}

QLabel *cell(QWidget *parent, QRect place, Qt::Alignment alignment)
{
    auto *label = new QLabel(parent);
    QFont font = arialBold();
    font.setPointSize(CellPoints);
    label->setFont(font);
    label->setAlignment(alignment | Qt::AlignVCenter);
    label->setGeometry(place);
    // Every cell starts hidden; ShowScoreSheet shows only the cells it fills.
    label->hide();
    return label;
}

}

TwelveScoreSheet::TwelveScoreSheet(QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
    , scrollArea(new QScrollArea(this))
    , background(new QWidget)
    , finalScoreLabel(new QLabel(background))
    , buttonPanel(raisedPanel({0, SheetHeight, ClientSize.width(), PanelHeight}, this))
    , okButton(new QPushButton(tr("OK"), buttonPanel))
{
    setWindowTitle(tr("Twelve - Points"));
    setModal(true);
    setFixedSize(ClientSize);

    scrollArea->setGeometry(0, 0, ClientSize.width(), SheetHeight);
    scrollArea->setWidget(background);
    buildGrid();

    QFont finalFont = arialBold();
    finalFont.setPixelSize(FinalLinePixels);
    finalScoreLabel->setFont(finalFont);
    setTextColour(finalScoreLabel, FinalLineColour);
    finalScoreLabel->setAlignment(Qt::AlignCenter);
    finalScoreLabel->setGeometry(FinalLineShape);
    finalScoreLabel->hide();

    okButton->setGeometry(OkRect);
    okButton->setDefault(true);
    connect(okButton, &QPushButton::clicked, this, &QDialog::accept);
}

void TwelveScoreSheet::buildGrid()
{
    for (int row = 0; row < SheetRows; ++row) {
        const int top = rowTop(row);
        QLabel *number
            = cell(background, {NumberLeft, top, NumberWidth, CellHeight}, Qt::AlignRight);
        // Row 0 holds the names, so its number cell stays empty; rows 1 and up read "1.", "2." and
        // so on.
        if (row > 0)
            number->setText(QStringLiteral("%1.").arg(row));
        cellLabels[row][0] = number;
        for (int column = 1; column < SheetColumns; ++column)
            cellLabels[row][column] = cell(
                background, {columnLeft(column), top, ColumnWidth, CellHeight}, Qt::AlignHCenter);
    }
    for (int column = 1; column < SheetColumns; ++column) {
        QLabel *header = cellLabels[0][column];
        // Only the top edge moves, so each name cell grows 5 px upward and sits a little above the
        // first row.
        header->setGeometry(header->geometry().adjusted(0, -HeaderRaise, 0, 0));
        setTextColour(header, HeaderColour);
    }
}

// A missing or unreadable picture leaves the sheet plain: the window's face shows through.
void TwelveScoreSheet::paintWall()
{
    const QPixmap wall = pictureFromFile(DataFile(QStringLiteral("Fal - Feh\u00e9r.bmp")));
    if (wall.isNull())
        return;
    QPalette palette = background->palette();
    // A pixmap brush repeats the picture across the whole sheet.
    palette.setBrush(QPalette::Window, QBrush(wall));
    background->setPalette(palette);
    background->setAutoFillBackground(true);
}

void TwelveScoreSheet::ShowScoreSheet(const TwelveGame &game, int score)
{
    // Rows from an earlier, longer showing are hidden before the current rows are shown again.
    for (int row = 1; row < SheetRows; ++row)
        for (QLabel *label : cellLabels[row])
            label->hide();
    if (!game.GameOver)
        finalScoreLabel->hide();

    for (int column = 1; column < SheetColumns; ++column) {
        cellLabels[0][column]->setText(
            QString::fromStdString(game.PlayerNames[seatAtPosition(column)]));
        cellLabels[0][column]->show();
    }

    // RoundNo is clamped into the sheet; at 0 no row is shown and the leaders are judged from
    // Scores[0].
    const int lastRow = std::clamp(game.RoundNo, 0, RoundCount);
    const PerSeat<int> &standing = game.Scores[lastRow];
    // PerSeat is indexed from seat 1, so entry 0 is skipped; every seat that shares the highest
    // value counts as a leader.
    const int leaderValue = *std::max_element(standing.begin() + 1, standing.end());
    const QColor &leaderColour = game.GameOver ? LeaderColourGameOver : LeaderColourInGame;
    for (int row = 1; row <= lastRow; ++row) {
        cellLabels[row][0]->show();
        for (int column = 1; column < SheetColumns; ++column) {
            const int seat = seatAtPosition(column);
            QLabel *label = cellLabels[row][column];
            label->setText(FormatGrouped(game.Scores[row][seat]));
            QFont font = label->font();
            // Every row above the last is struck out, leaving only the current standing plain.
            font.setStrikeOut(row < lastRow);
            label->setFont(font);
            // The colour goes by the seat's points in the last row, so a leader's whole column is
            // coloured, not only its best rows.
            setTextColour(label, standing[seat] == leaderValue ? leaderColour : OtherColour);
            label->show();
        }
    }

    if (game.GameOver) {
        // The line sits 40 px below the top of the last row: after 3 rounds, 21 * 3 + 10 + 40 =
        // 113.
        finalScoreLabel->move(FinalLineShape.left(), rowTop(lastRow) + FinalLineBelowRow);
        // Scores may be negative, which %n does not show: the plural goes by the size.
        finalScoreLabel->setText(tr("Your score is %1 points!", nullptr, qAbs(score)).arg(score));
        finalScoreLabel->show();
    }
    // Sized after the cells are shown, so the scroll bars match what this showing holds.
    fitSheetToCells();
    exec();
}

// The sheet scrolls only when the shown cells reach beyond the box, as a long list would.
void TwelveScoreSheet::fitSheetToCells()
{
    // childrenRect leaves hidden children out, so the sheet grows only with the rows now shown.
    const QRect cells = background->childrenRect();
    // The sheet is never smaller than the visible area, so the background fills the view when only
    // a few rows show.
    background->resize(
        scrollArea->maximumViewportSize().expandedTo(QSize(cells.right() + 1, cells.bottom() + 1)));
}

void TwelveScoreSheet::showEvent(QShowEvent *event)
{
    // The texture is read when the sheet is first shown, not while the program starts; until a
    // texture has been found each showing looks again.
    if (background->palette().brush(QPalette::Window).texture().isNull())
        paintWall();
    centreOnMainWindow(this);
    QDialog::showEvent(event);
}
