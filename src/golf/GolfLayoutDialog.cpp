/*
 * A modal dialog where the player picks the number of columns and rows of the Golf layout, each
 * with its own spin box. chooseLayout loads the current layout into the spin boxes, runs the
 * dialog and copies the values back only when it is accepted. okClicked decides whether it is
 * accepted. During a game it first asks before abandoning it. It then refuses a layout whose dealt
 * cards exceed GolfLayout::DeckSize and tells the player the largest row count for the chosen
 * columns.
 */
#include "GolfLayoutDialog.h"

#include "QuestionDialog.h"

#include <QFrame>
#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QSpinBox>

// Shared instance that callers reach through this pointer; it starts null, so it must be assigned
// before anything calls chooseLayout on it.
GolfLayoutDialog *golfLayoutDialog = nullptr;

namespace {

constexpr QSize ClientSize{210, 130};
constexpr int LabelLeft = 30;
constexpr int SpinLeft = 110;
constexpr QSize SpinSize{60, 22};
constexpr int FirstRowTop = 20;
constexpr int RowPitch = 32;
constexpr int PanelHeight = 43;
constexpr int ButtonTop = 9;
constexpr QSize ButtonSize{80, 24};
constexpr int OkLeft = 20;
constexpr int CancelLeft = 110;
// Lower bound of both spin boxes.
constexpr int FewestColumnsOrRows = 3;
// A screen this narrow cannot show ten columns.
constexpr int NarrowScreenWidth = 640;
// Highest column count offered on a primary screen no wider than NarrowScreenWidth, in place of
// GolfLayout::MaxColumns.
constexpr int NarrowScreenColumns = 8;

}

GolfLayoutDialog::GolfLayoutDialog(QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
    , columnsLabel(new QLabel(tr("Colons"), this))
    , columnsBox(new QSpinBox(this))
    , rowsLabel(new QLabel(tr("Rows"), this))
    , rowsBox(new QSpinBox(this))
    , buttonPanel(new QFrame(this))
    , cancelButton(new QPushButton(tr("Cancel"), buttonPanel))
    , okButton(new QPushButton(tr("OK"), buttonPanel))
{
    setWindowTitle(tr("Golf - Settings"));
    setModal(true);
    setFixedSize(ClientSize);

    const QScreen *screen = QGuiApplication::primaryScreen();
    // With no primary screen, the screen counts as wide and the full column range applies.
    const bool narrowScreen = screen && screen->geometry().width() <= NarrowScreenWidth;
    columnsBox->setRange(FewestColumnsOrRows,
                         narrowScreen ? NarrowScreenColumns : GolfLayout::MaxColumns);
    rowsBox->setRange(FewestColumnsOrRows, GolfLayout::MaxRows);

    const std::pair<QLabel *, QSpinBox *> rows[]
        = {{columnsLabel, columnsBox}, {rowsLabel, rowsBox}};
    // The columns row sits at top 20 and the rows row at 20 + 32 = 52. Each label spans from x 30
    // to x 110, where its spin box begins.
    int top = FirstRowTop;
    for (const auto &[label, spin] : rows) {
        spin->setGeometry(QRect(QPoint(SpinLeft, top), SpinSize));
        label->setGeometry(LabelLeft, top, SpinLeft - LabelLeft, SpinSize.height());
        label->setBuddy(spin);
        top += RowPitch;
    }

    // The panel spans the bottom of the client area: top 130 - 43 = 87, full width 210.
    buttonPanel->setGeometry(0, ClientSize.height() - PanelHeight, ClientSize.width(), PanelHeight);
    okButton->setGeometry(QRect(QPoint(OkLeft, ButtonTop), ButtonSize));
    cancelButton->setGeometry(QRect(QPoint(CancelLeft, ButtonTop), ButtonSize));
    // Enter runs okClicked and its checks rather than accepting directly.
    okButton->setDefault(true);
    connect(okButton, &QPushButton::clicked, this, &GolfLayoutDialog::okClicked);
    // Cancel skips every check, so chooseLayout returns false and the caller's layout is left as
    // it was.
    connect(cancelButton, &QPushButton::clicked, this, &QDialog::reject);
}

bool GolfLayoutDialog::chooseLayout(GolfLayout &layout, bool over)
{
    gameOver = over;
    // QSpinBox clamps to its range, so a stored layout wider than the narrow-screen maximum shows
    // clamped.
    columnsBox->setValue(layout.columns);
    rowsBox->setValue(layout.rows);
    if (exec() != QDialog::Accepted)
        return false;
    // Written back only on acceptance.
    layout = {columnsBox->value(), rowsBox->value()};
    return true;
}

void GolfLayoutDialog::okClicked()
{
    // Once the game is over there is nothing to abandon, so no question is asked.
    if (!gameOver
        && AskYesCancel(tr("Are you sure to quit this game and start a new one with new settings?"))
            != 'Y')
        return;
    const GolfLayout chosen{columnsBox->value(), rowsBox->value()};
    if (chosen.dealtCards() <= GolfLayout::DeckSize) {
        accept();
        return;
    }
    // The dialog stays open after this message so the player can lower the rows. The suggested
    // maximum is DeckSize divided by the columns, rounded down by integer division.
    ShowOkMessage(tr("If colons are %1 then maximum rows are %2")
                      .arg(chosen.columns)
                      .arg(GolfLayout::DeckSize / chosen.columns));
}
