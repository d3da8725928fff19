/*
 * A modal dialog sets the drawing mode, three speeds, the difficulty and the scoring. ShowSettings
 * loads the sliders and radio buttons from a TwelveSettingsHost's speeds and game, converting
 * stored values to slider positions. It holds the host only while exec runs. OK passes the host to
 * applyConfirmedSettings, which applies the drawing mode and speeds at once. A change of
 * difficulty or scoring during a game is applied only after the player agrees to a new game, which
 * it then starts. The difficulty slider and spin box follow each other, the box showing one less
 * than the slider.
 */
#include "TwelveSettingsDialog.h"

#include "FormParts.h"
#include "QuestionDialog.h"
#include "TwelveSettingsHost.h"
#include "TwelveSliderScale.h"
#include "WindowCentre.h"

#include <QCheckBox>
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QSpinBox>

TwelveSettingsDialog *twelveSettingsDialog = nullptr;

namespace {

constexpr QSize ClientSize{416, 305};

constexpr QRect LeftPanelRect{8, 8, 271, 249};
constexpr QRect FastDrawRect{10, 17, 187, 17};
constexpr int SpeedLabelLeft = 12;
constexpr int SpeedSliderLeft = 117;
constexpr QSize SpeedSliderSize{149, 33};
// The label sits this much lower than its slider, level with the groove.
constexpr int SpeedLabelDrop = 9;
constexpr QPoint ScoringLabelAt{12, 203};
constexpr QSize RadioSize{17, 17};
constexpr QPoint SimpleRadioAt{140, 201};
constexpr QPoint SimpleLabelAt{124, 217};
constexpr QPoint AverageRadioAt{222, 201};
constexpr QPoint AverageLabelAt{204, 217};

constexpr QRect RightPanelRect{288, 8, 120, 249};
constexpr QPoint DifficultyLabelAt{16, 9};
constexpr QRect DifficultySpinRect{69, 7, 37, 26};
constexpr QRect DifficultySliderRect{14, 32, 27, 209};
constexpr int LevelLabelLeft = 44;

// Between a label and the control right of it.
constexpr int LabelGap = 4;

constexpr int PanelHeight = 40;
constexpr QSize ButtonSize{75, 24};
constexpr QPoint OkAt{208, 9};
constexpr QPoint CancelAt{112, 9};

// A slider with one tick per value; the arrow keys move one step, and Page Up and Page Down move
// pageStep.
QSlider *slider(Qt::Orientation orientation, SliderRange range, int pageStep, QRect place,
                QWidget *parent)
{
    auto *bar = new QSlider(orientation, parent);
    bar->setRange(range.Lowest, range.Highest);
    bar->setSingleStep(1);
    bar->setPageStep(pageStep);
    bar->setTickPosition(QSlider::TicksBelow);
    bar->setTickInterval(1);
    bar->setGeometry(place);
    return bar;
}

QRadioButton *radioAt(QPoint at, QWidget *parent)
{
    auto *radio = new QRadioButton(parent);
    radio->setGeometry(QRect(at, RadioSize));
    return radio;
}

}

TwelveSettingsDialog::TwelveSettingsDialog(QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
{
    setWindowTitle(tr("Twelve - Settings"));
    setModal(true);
    setFixedSize(ClientSize);

    // Made in the order Tab should visit them.
    buildLeftPanel();
    buildRightPanel();

    const ButtonStrip strip = okCancelStrip(this, {PanelHeight, ButtonSize, OkAt, CancelAt});
    buttonPanel = strip.panel;
    okButton = strip.ok;
    cancelButton = strip.cancel;
    connect(okButton, &QPushButton::clicked, this, &TwelveSettingsDialog::okClicked);
}

void TwelveSettingsDialog::buildLeftPanel()
{
    leftPanel = raisedPanel(LeftPanelRect, this);
    fastDrawBox = new QCheckBox(tr("Faster (but with flickering)"), leftPanel);
    fastDrawBox->setLayoutDirection(Qt::RightToLeft); // the text left of the box
    // A longer caption takes the panel's width, then a smaller font.
    const int indicator = fastDrawBox->sizeHint().width()
        - fastDrawBox->fontMetrics().horizontalAdvance(fastDrawBox->text());
    // The widest the box may be while keeping the same margin on both sides: 271 - 2 * 10 = 251.
    const int widest = LeftPanelRect.width() - 2 * FastDrawRect.left();
    QRect fastDrawPlace = FastDrawRect;
    // The hint is clamped to 187..251: a hint of 220 gives 220, while 300 gives 251, and
    // shrinkToFit then sets a smaller font so the text fits 251 minus the indicator.
    fastDrawPlace.setWidth(
        std::clamp(fastDrawBox->sizeHint().width(), FastDrawRect.width(), widest));
    shrinkToFit(fastDrawBox, fastDrawBox->text(), fastDrawPlace.width() - indicator);
    fastDrawBox->setGeometry(fastDrawPlace);

    struct SpeedRow
    {
        // A reference to the dialog's own member, so the loop below stores each new slider in its
        // field.
        QSlider *&bar;
        const char *caption;
        int top;
        SliderRange range;
        int pageStep;
    };
    // QT_TR_NOOP only marks the captions for translation; tr translates them where the labels are
    // made. The bidding slider pages by 7, the others by 1.
    const SpeedRow rows[] = {{moveSpeedSlider, QT_TR_NOOP("Moving speed"), 57, MoveStepRange, 1},
                             {turnSpeedSlider, QT_TR_NOOP("Rotation speed"), 105, TurnStepRange, 1},
                             {bidSpeedSlider, QT_TR_NOOP("Bidding speed"), 153, BidDelayRange, 7}};
    for (const SpeedRow &row : rows) {
        // Each label is 101 px wide (117 - 12 - 4) and stops short of its slider.
        labelAt(tr(row.caption), {SpeedLabelLeft, row.top + SpeedLabelDrop}, leftPanel,
                SpeedSliderLeft - SpeedLabelLeft - LabelGap);
        row.bar = slider(Qt::Horizontal, row.range, row.pageStep,
                         QRect({SpeedSliderLeft, row.top}, SpeedSliderSize), leftPanel);
    }

    labelAt(tr("Scoring"), ScoringLabelAt, leftPanel,
            SimpleLabelAt.x() - ScoringLabelAt.x() - LabelGap);
    simpleScoringButton = radioAt(SimpleRadioAt, leftPanel);
    averageScoringButton = radioAt(AverageRadioAt, leftPanel);
    labelAt(tr("Simple"), SimpleLabelAt, leftPanel,
            AverageLabelAt.x() - SimpleLabelAt.x() - LabelGap);
    labelAt(tr("Average"), AverageLabelAt, leftPanel,
            LeftPanelRect.width() - AverageLabelAt.x() - LabelGap);
    // Both radio buttons share the panel, so they exclude each other; ShowSettings then checks the
    // game's own mode.
    simpleScoringButton->setChecked(true);
}

void TwelveSettingsDialog::buildRightPanel()
{
    rightPanel = raisedPanel(RightPanelRect, this);
    QLabel *difficulty = labelAt(tr("Difficulty"), DifficultyLabelAt, rightPanel,
                                 DifficultySpinRect.left() - DifficultyLabelAt.x() - 2);
    levelBox = new QSpinBox(rightPanel);
    levelBox->setGeometry(DifficultySpinRect);
    // The spin box counts one below the slider, so each shows its own value of the same level.
    levelBox->setRange(DifficultyRange.Lowest - 1, DifficultyRange.Highest - 1);
    difficulty->setBuddy(levelBox);

    levelSlider = slider(Qt::Vertical, DifficultyRange, 1, DifficultySliderRect, rightPanel);
    // The easiest level at the top; Up moves towards it.
    levelSlider->setInvertedAppearance(true);
    levelSlider->setInvertedControls(true);
    // The caption tops are 62 px apart down the slider, from the easiest level at the top.
    const std::pair<const char *, int> levels[] = {{QT_TR_NOOP("Very easy"), 36},
                                                   {QT_TR_NOOP("Easy"), 98},
                                                   {QT_TR_NOOP("Hard"), 160},
                                                   {QT_TR_NOOP("Very hard"), 222}};
    for (const auto &[caption, top] : levels)
        labelAt(tr(caption), {LevelLabelLeft, top}, rightPanel,
                RightPanelRect.width() - LevelLabelLeft - LabelGap);

    // Each side moves only on a real change of the other, so the pair settles at once.
    connect(levelSlider, &QSlider::valueChanged, levelBox,
            [this](int position) { levelBox->setValue(position - 1); });
    connect(levelBox, &QSpinBox::valueChanged, levelSlider,
            [this](int level) { levelSlider->setValue(level + 1); });
    // Matched once here, since the connections act only on a change.
    levelBox->setValue(levelSlider->value() - 1);
}

void TwelveSettingsDialog::ShowSettings(TwelveSettingsHost &target)
{
    const TwelveSpeeds &speeds = target.speeds();
    moveSpeedSlider->setValue(positionOfStep(speeds.MoveStep, MoveStepRange));
    turnSpeedSlider->setValue(positionOfStep(speeds.TurnStep, TurnStepRange));
    bidSpeedSlider->setValue(positionOfBidDelay(speeds.BidDelay));
    const TwelveGame &game = target.game();
    // Setting the slider also sets the spin box through the connection above.
    levelSlider->setValue(positionOfDifficulty(game.Difficulty));
    (game.ScoringMode == SimpleScoring ? simpleScoringButton : averageScoringButton)
        ->setChecked(true);

    // host is null outside exec, so OK without a host only closes the dialog.
    host = &target;
    exec();
    host = nullptr;
}

void TwelveSettingsDialog::okClicked()
{
    if (host)
        applyConfirmedSettings(*host);
    accept();
}

// Speeds and drawing mode apply at once; difficulty and scoring during a game only with a new
// game the player agreed to.
void TwelveSettingsDialog::applyConfirmedSettings(TwelveSettingsHost &target)
{
    // The drawing mode and speeds are set before any question, so they stay even when the player
    // declines a new game.
    target.setFastDraw(fastDrawBox->isChecked());
    TwelveSpeeds &speeds = target.speeds();
    speeds.MoveStep = stepAtPosition(moveSpeedSlider->value());
    speeds.TurnStep = stepAtPosition(turnSpeedSlider->value());
    speeds.BidDelay = bidDelayAtPosition(bidSpeedSlider->value());

    TwelveGame &game = target.game();
    const bool inProgress = target.gameInProgress();
    bool restart = false;
    // A change of level is asked about only while a game is in progress; otherwise it is written
    // without a question.
    if (inProgress && levelSlider->value() != 2.0 * game.Difficulty) {
        // Any answer but 'Y' returns before difficulty or scoring is written; okClicked still
        // closes the dialog.
        if (AskYesCancel(
                tr("While playing you can't change difficulty level.\nTo change it start a "
                   "new game.\nDo you want to change it and start a new game?"))
            != 'Y')
            return;
        restart = true;
    }
    game.Difficulty = difficultyAtPosition(levelSlider->value());

    const int scoring = simpleScoringButton->isChecked() ? SimpleScoring : AverageScoring;
    // Once a restart has been agreed for the level, a scoring change is not asked about again.
    if (inProgress && !restart && scoring != game.ScoringMode) {
        if (AskYesCancel(tr("While playing you can't change scoring system.\nTo change it start a "
                            "new game.\nDo you want to change it and start a new game?"))
            != 'Y')
            return;
        restart = true;
    }
    game.ScoringMode = scoring;

    // The new game starts after both values are written, so it is played under them.
    if (restart)
        target.NewGame();
}

void TwelveSettingsDialog::showEvent(QShowEvent *event)
{
    centreOnMainWindow(this);
    QDialog::showEvent(event);
}
