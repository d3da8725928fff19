/*
 * A modal dialog edits the four players' names. The constructor makes one length-limited box per
 * seat, seeded with default texts, and keeps those texts, tidied, as the designed names. editNames
 * fills the boxes from the caller's array through seatAtPosition, points editing at that array and
 * runs exec. On OK, okClicked checks every tidied name for letters the settings file cannot hold
 * and checks that the names differ. It then writes the names back into the array and copies the
 * player's name into the best-score dialog when that dialog exists.
 */
#include "TwelveNamesDialog.h"

#include "AnsiText.h"
#include "BestScoreNameDialog.h"
#include "FormParts.h"
#include "QuestionDialog.h"
#include "TwelveNames.h"
#include "TwelveSeatOrder.h"
#include "WindowCentre.h"

#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

// Starts null; other code reaches the dialog through this pointer.
TwelveNamesDialog *twelveNamesDialog = nullptr;

namespace {

constexpr QSize ClientSize{275, 196};
constexpr QPoint YourNameLabelAt{16, 20};
constexpr QPoint OtherNamesLabelAt{16, 52};
constexpr int BoxLeft = 112;
constexpr QSize BoxSize{145, 24};
constexpr int FirstBoxTop = 16;
constexpr int BoxPitch = 32;
constexpr int PanelHeight = 41;
constexpr QSize ButtonSize{75, 25};
constexpr QPoint OkAt{184, 8};
constexpr QPoint CancelAt{88, 8};
// One text per box, top to bottom; box 0 is the player's own.
constexpr std::array<const char *, SeatCount> DesignedTexts{"Player", "John", "Paul", "Eric"};

}

// Each label ends 4 px left of the boxes: the "Your name" label is 112 - 16 - 4 = 92 px wide.
TwelveNamesDialog::TwelveNamesDialog(QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
    , yourNameLabel(
          labelAt(tr("Your name:"), YourNameLabelAt, this, BoxLeft - YourNameLabelAt.x() - 4))
    , otherNamesLabel(
          labelAt(tr("Other names:"), OtherNamesLabelAt, this, BoxLeft - OtherNamesLabelAt.x() - 4))
{
    setWindowTitle(tr("Twelve - Names"));
    setModal(true);
    setFixedSize(ClientSize);

    for (int box = 0; box < SeatCount; ++box) {
        QLineEdit *edit = new QLineEdit(QString::fromLatin1(DesignedTexts[box]), this);
        // Box tops step by the pitch: 16, 48, 80 and 112.
        edit->setGeometry(QRect(QPoint(BoxLeft, FirstBoxTop + box * BoxPitch), BoxSize));
        edit->setMaxLength(PlayerNameLength);
        nameEdits[box] = edit;
    }
    yourNameLabel->setBuddy(nameEdits[0]);
    // The "Other names" label leads to the first of the three boxes below the player's.
    otherNamesLabel->setBuddy(nameEdits[1]);
    // Made at start-up, before the Twelve window has turned the seat order on: the boxes are
    // in seat order here.
    for (int seat = 1; seat <= SeatCount; ++seat)
        designedNames[seat] = tidiedName(nameEdits[seat - 1]->text()).toStdString();

    // Made after the boxes, so that Tab reaches the boxes first.
    const ButtonStrip strip = okCancelStrip(this, {PanelHeight, ButtonSize, OkAt, CancelAt});
    buttonPanel = strip.panel;
    okButton = strip.ok;
    cancelButton = strip.cancel;
    connect(okButton, &QPushButton::clicked, this, &TwelveNamesDialog::okClicked);
}

bool TwelveNamesDialog::editNames(PerSeat<std::string> &names)
{
    // Box numbers run 1..SeatCount and map to seats through the table's position order, so box 1
    // shows the seat at position 1.
    for (int box = 1; box <= SeatCount; ++box)
        nameEdits[box - 1]->setText(QString::fromStdString(names[seatAtPosition(box)]));
    // editing is set only while exec runs, so okClicked writes into the caller's array only during
    // editNames; Cancel never writes, and the array keeps its names.
    editing = &names;
    const bool accepted = exec() == QDialog::Accepted;
    editing = nullptr;
    return accepted;
}

// The reverse of the fill in editNames: each box's tidied text goes back to the seat at that box's
// position.
PerSeat<QString> TwelveNamesDialog::typedNames() const
{
    PerSeat<QString> names;
    for (int box = 1; box <= SeatCount; ++box)
        names[seatAtPosition(box)] = tidiedName(nameEdits[box - 1]->text());
    return names;
}

void TwelveNamesDialog::okClicked()
{
    const PerSeat<QString> names = typedNames();
    // The settings file holds Windows-1250 bytes: a letter without one would come back as "?".
    for (QLineEdit *box : nameEdits) {
        // The boxes are checked in order, so the first box with such a letter takes focus; this
        // check runs before the check that the names differ.
        const QString letter = AnsiText::firstUnencodable(tidiedName(box->text()));
        if (!letter.isEmpty()) {
            ShowOkMessage(tr("The letter \"%1\" cannot be saved in a name.\nPlease "
                             "type the name without it.")
                              .arg(letter));
            box->setFocus();
            return;
        }
    }
    if (!namesDiffer(names)) {
        ShowOkMessage(tr("Names must be different."));
        return;
    }
    // Outside editNames, editing is null and OK only closes the dialog.
    if (editing)
        for (int seat = 1; seat <= SeatCount; ++seat)
            (*editing)[seat] = names[seat].toStdString();
    // The best-score dialog follows the player's new name only if it has been made.
    if (bestScoreNameDialog)
        bestScoreNameDialog->nameEdit->setText(names[HumanSeat]);
    accept();
}

void TwelveNamesDialog::showEvent(QShowEvent *event)
{
    centreOnMainWindow(this);
    QDialog::showEvent(event);
    // Focus is set after the base showEvent, so the first box's text is selected each time the
    // dialog opens.
    nameEdits[0]->setFocus();
    nameEdits[0]->selectAll();
}
