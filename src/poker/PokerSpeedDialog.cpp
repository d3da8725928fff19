/*
 * A fixed-size modal dialog with a slider from 1 to 9 that sets the distance a sliding card moves
 * each tick. chooseMoveStep maps the current step to a slider position by its square root and maps
 * the chosen position back by squaring it, so the steps run 1, 4, 9 and so on up to 81. The dialog
 * centres itself on the main window each time it is shown.
 */
#include "PokerSpeedDialog.h"

#include "WindowCentre.h"

#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QSlider>
#include <algorithm>
#include <cmath>

// The shared dialog that PokerWindow::chooseSpeed uses.
PokerSpeedDialog *pokerSpeedDialog = nullptr;

namespace {

constexpr QSize ClientSize{211, 118};
constexpr int SlowestPosition = 1;
constexpr int FastestPosition = 9;
constexpr QRect LabelArea{8, 8, 60, 16};
constexpr QRect TrackBarArea{8, 26, 195, 40};
constexpr int PanelHeight = 41;
constexpr QSize ButtonSize{75, 25};
constexpr int ButtonTop = 8;
constexpr int OkLeft = 22;
constexpr int CancelLeft = 114;

}

PokerSpeedDialog::PokerSpeedDialog(QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
    , speedLabel(new QLabel(tr("Speed"), this))
    , speedSlider(new QSlider(Qt::Horizontal, this))
    , buttonPanel(new QFrame(this))
    , okButton(new QPushButton(tr("OK"), buttonPanel))
    , cancelButton(new QPushButton(tr("Cancel"), buttonPanel))
{
    setWindowTitle(tr("Kovra - Poker"));
    setModal(true);
    setFixedSize(ClientSize);

    speedLabel->setGeometry(LabelArea);
    speedSlider->setGeometry(TrackBarArea);
    speedSlider->setRange(SlowestPosition, FastestPosition);
    speedSlider->setSingleStep(1);
    // A page step of 1 makes a click on the track move the slider by one position.
    speedSlider->setPageStep(1);
    speedSlider->setTickPosition(QSlider::TicksBelow);
    speedSlider->setTickInterval(1);

    buttonPanel->setFrameShape(QFrame::Panel);
    buttonPanel->setFrameShadow(QFrame::Raised);
    // The panel spans the foot of the client area: its top is 118 - 41 = 77 and it is 211 wide.
    buttonPanel->setGeometry(0, ClientSize.height() - PanelHeight, ClientSize.width(), PanelHeight);
    okButton->setGeometry(QRect({OkLeft, ButtonTop}, ButtonSize));
    cancelButton->setGeometry(QRect({CancelLeft, ButtonTop}, ButtonSize));
    okButton->setDefault(true);
    connect(okButton, &QPushButton::clicked, this, &QDialog::accept);
    connect(cancelButton, &QPushButton::clicked, this, &QDialog::reject);
}

int PokerSpeedDialog::chooseMoveStep(int moveStep)
{
    // Example: a step of 20 has a square root of 4.47, which rounds to position 4. A negative step
    // counts as 0 and is clamped to 1, and a step above 81 is clamped to 9.
    const int position = int(std::lround(std::sqrt(double(std::max(moveStep, 0)))));
    speedSlider->setValue(std::clamp(position, SlowestPosition, FastestPosition));
    // Cancel returns the step unchanged, even one that is not a square.
    if (exec() != QDialog::Accepted)
        return moveStep;
    // Position 4 gives a step of 16.
    return speedSlider->value() * speedSlider->value();
}

void PokerSpeedDialog::showEvent(QShowEvent *event)
{
    centreOnMainWindow(this);
    QDialog::showEvent(event);
}
