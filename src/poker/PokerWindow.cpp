/*
 * Runs the poker table window. It builds the menu, table, cards and panels, passes each player
 * action to pokerGame, and redraws from the game's phase. Proceed advances the game; a draw or a
 * clearing away puts the game into a slide. slideTimer's MoveTick animates the slide until a card
 * leaves the table, hands control back to pokerGame, and lets showGame redraw. showGame chooses
 * from the phase between the dealt hand, a hand's result and the game-over panel, and the last two
 * count the hand or the game in the statistics. Settings are loaded on the first show, and the
 * slide timer's first tick unlocks Invert and Proceed.
 */
#include "PokerWindow.h"

#include "AboutBox.h"
#include "Application.h"
#include "BestScoreNameDialog.h"
#include "BestScores.h"
#include "BestScoresWindow.h"
#include "DataDir.h"
#include "FileError.h"
#include "GameClock.h"
#include "HelpViewer.h"
#include "MousePress.h"
#include "Picture.h"
#include "PokerCoach.h"
#include "PokerKeys.h"
#include "PokerSpeedDialog.h"
#include "PokerTableLayout.h"
#include "PressButton.h"
#include "QuestionDialog.h"
#include "Random.h"
#include "Sound.h"
#include "StatsTable.h"
#include "WindowCentre.h"
#include "WindowPlacement.h"

#include <QFrame>
#include <QLabel>
#include <QMenuBar>
#include <QMouseEvent>
#include <QSignalBlocker>
#include <QTimer>
#include <QVBoxLayout>
#include <algorithm>
#include <limits>

namespace Layout = PokerTableLayout;

namespace {

// The poker best-scores list keeps 15 places.
constexpr int BestScorePlaces = 15;

// The best-scores list takes a 32-bit score; a game loaded with extreme money is kept in range.
int scoreForList(std::int64_t money)
{
    using Limits = std::numeric_limits<int>;
    // Example: 3,000,000,000 dollars becomes 2,147,483,647, and any amount below the int range
    // becomes the int minimum.
    return int(std::clamp<std::int64_t>(money, Limits::min(), Limits::max()));
}

}

PokerWindow::PokerWindow(QWidget *parent)
    : GameWindow(parent)
    , table(new QWidget(this))
    , background(new Picture(table))
    , scoreCaption(new QLabel(tr("Your score is:"), table))
    , scoreLabel(new QLabel(QStringLiteral("$500"), table))
    , invertButton(new PressButton(tr("Invert"), table))
    , okButton(new PressButton(tr("Ok"), table))
    , resultPanel(new QLabel(table))
    , gameOverPanel(new QFrame(table))
    , gameOverPicture(new Picture(gameOverPanel))
    , newGameButton(new QPushButton(tr("New game"), gameOverPanel))
    , exitButton(new QPushButton(tr("Exit"), gameOverPanel))
    , slideTimer(new QTimer(this))
    , mainMenu(new QMenuBar(this))
    , coachPanel(new QLabel(table))
    , coach(new PokerCoach(this))
    , placement(new WindowPlacement(*this, *table, settings.window))
    , parts(table)
    , pokerGame(programRandom())
{
    setWindowTitle(tr("Kovra - Poker"));
    // Problems with the statistics file reach the player as a message box.
    statistics.tell = [](const QString &problem) { ShowOkMessage(problem); };
    setWindowFlag(Qt::WindowMaximizeButtonHint);
    loadWindowIcon(this, DataFile(QStringLiteral("Poker.ico")));

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->setMenuBar(mainMenu);
    layout->addWidget(table, 1);
    // The window starts at the layout's preferred size, and at least at its minimum size.
    resize(layout->totalSizeHint().expandedTo(minimumSizeHint()));

    createMenu();
    createTable();
    createCards();
    createGameOverPanel();
    createCoach();
    // The panels lie above the cards, as the result names the hand it covers.
    resultPanel->raise();
    // The game-over panel is raised last, so it lies above the result panel too.
    gameOverPanel->raise();
    fitTranslations();
    keepFonts();

    // The keys are made after the cards exist, as PokerKeys reads the table and cardPictures.
    keys = std::make_unique<PokerKeys>(*this);

    slideTimer->setInterval(GameClockTick);
    // A precise timer asks Qt for millisecond accuracy, so the slide's steps stay evenly spaced.
    slideTimer->setTimerType(Qt::PreciseTimer);
    connect(slideTimer, &QTimer::timeout, this, &PokerWindow::MoveTick);
    // Where the program keeps the player's other files: an installed program's own folder is not
    // the player's to write.
    chooseGameFile = [this](QFileDialog::AcceptMode mode) {
        return choosePokerFile(this, fileFolders().user, mode);
    };
}

PokerWindow::~PokerWindow() = default;

void PokerWindow::createMenu()
{
    QMenu *gameMenu = mainMenu->addMenu(tr("Game"));
    newGameAction = gameMenu->addAction(tr("New "), this, &PokerWindow::askNewGame);
    newGameAction->setShortcut(Qt::Key_F2);
    openAction = gameMenu->addAction(tr("Open"), this, &PokerWindow::LoadGame);
    openAction->setShortcut(Qt::Key_F3);
    saveAction = gameMenu->addAction(tr("Save"), this, &PokerWindow::Save);
    saveAction->setShortcut(Qt::Key_F4);
    saveAsAction = gameMenu->addAction(tr("Save As"), this, &PokerWindow::SaveAs);
    bestScoresAction = gameMenu->addAction(tr("Best scores"), this, [] { ShowBestScores(0); });
    statisticsAction = gameMenu->addAction(tr("Statistics"), QKeySequence(Qt::CTRL | Qt::Key_T),
                                           this, &PokerWindow::showStatistics);
    hintAction = gameMenu->addAction(tr("Hint"), QKeySequence(Qt::Key_H), this, &PokerWindow::Hint);

    QMenu *optionsMenu = mainMenu->addMenu(tr("Options"));
    speedAction = optionsMenu->addAction(tr("Speed"), this, &PokerWindow::chooseSpeed);
    soundAction = optionsMenu->addAction(tr("Sound"));
    soundAction->setCheckable(true);
    soundAction->setChecked(true);
    coachAction = optionsMenu->addAction(tr("Coach"));
    coachAction->setCheckable(true);
    // A player who turns the coach on or off expects to find it so next time.
    connect(coachAction, &QAction::toggled, this, [this](bool on) {
        // Saving at once also writes the window's place and the sound setting, through
        // saveSettings.
        settings.coach = on;
        saveSettings();
    });

    QMenu *helpMenu = mainMenu->addMenu(tr("Help"));
    helpAction = helpMenu->addAction(tr("Help"), this,
                                     [] { ShowHelpFile(QStringLiteral("Poker.rtf"), true); });
    helpAction->setShortcut(Qt::Key_F1);
    keysAction = helpMenu->addAction(tr("Keys"), this, [] { ShowOkMessage(PokerKeys::summary()); });
    aboutAction = helpMenu->addAction(tr("About"), this, [] { aboutBox->exec(); });
}

// The shared dialogs speak for Poker while its window is open. A program that made only some
// of them (a test, say) still opens the game.
void PokerWindow::prepareSharedWindows()
{
    const std::pair<QWidget *, QString> captions[]{
        {questionDialog, tr("Kovra - Poker")},
        {bestScoreNameDialog, tr("Kovra - Poker")},
        {bestScoresWindow, tr("Kovra - Poker - Best scores")}};
    for (const auto &[window, caption] : captions) {
        if (window)
            window->setWindowTitle(caption);
    }
    // The best scores are kept under the base path made from the user file Poker.exe.
    bestScoreList().setBase(UserFile(QStringLiteral("Poker.exe")));
    bestScoreList().setCount(BestScorePlaces);
}

void PokerWindow::showEvent(QShowEvent *event)
{
    GameWindow::showEvent(event);
    // Only the first show sets up the game; later shows leave it as it is.
    if (opened)
        return;
    opened = true;
    prepareSharedWindows();
    settings = loadPokerSettings();
    // A window whose place was kept returns there; otherwise it is centred on the main window.
    if (settings.windowKept)
        placement->place({PokerReturnOffset, true});
    else
        centreOnMainWindow(this);
    soundAction->setChecked(settings.sound);
    {
        // The blocker keeps the loaded setting from firing the toggled handler, which would save
        // the settings again at once.
        const QSignalBlocker loading(coachAction);
        coachAction->setChecked(settings.coach);
    }
    // Invert and Proceed are refused until the timer's first tick. With nothing sliding, that tick
    // also stops the timer.
    waitingForFirstTick = true;
    slideTimer->start();
    NewGame();
}

bool PokerWindow::mayClose()
{
    // A false answer from AskSaveGame keeps the window open.
    if (pokerGame.canSave() && !AskSaveGame())
        return false;
    slideTimer->stop();
    return true;
}

void PokerWindow::saveSettings()
{
    // Only a visible window notes its place and marks it as kept.
    if (isVisible()) {
        placement->note();
        settings.windowKept = true;
    }
    settings.sound = soundAction->isChecked();
    // A settings file that cannot be written is reported to the player, and the exception goes no
    // further.
    try {
        savePokerSettings(settings);
    } catch (const FileError &error) {
        ShowOkMessage(error.message());
    }
}

// A press with any button but the left one, anywhere on the table, is the player's Ok. A window
// moved to a screen of another pixel ratio draws its pictures anew for it.
bool PokerWindow::eventFilter(QObject *watched, QEvent *event)
{
    // Either a resize or a move to another screen makes the pictures redraw at the new scale.
    if (watched == table
        && (event->type() == QEvent::Resize || event->type() == QEvent::ScreenChangeInternal))
        rescale();
    if (watched == table && isPress(event)) {
        // A left press on the table itself does nothing, but every press on the table is consumed.
        if (static_cast<QMouseEvent *>(event)->button() != Qt::LeftButton)
            Proceed();
        return true;
    }
    return GameWindow::eventFilter(watched, event);
}

void PokerWindow::askNewGame()
{
    if (pokerGame.canSave() && !AskSaveGame())
        return;
    NewGame();
}

void PokerWindow::NewGame()
{
    pokerGame.newGame();
    // The tally and the bank line start afresh with the new game.
    gameTally = {};
    startBankLine();
    HasFileName = false;
    setWindowTitle(tr("Kovra - Poker - Untitled"));
    gameOverPanel->hide();
    resultPanel->hide();
    setPlayable(true);
    showGame();
}

void PokerWindow::cardPressed(int card, Qt::MouseButton button)
{
    // Any button other than the left one on a card acts as Ok.
    if (button != Qt::LeftButton) {
        Proceed();
        return;
    }
    const PokerCards &hand = pokerGame.hand();
    // A card that is not in the hand is ignored.
    const auto found = std::ranges::find(hand, card);
    if (found == hand.end())
        return;
    // The mark goes to the card's position in the hand, found from the card's value.
    pokerGame.setMarked(int(found - hand.begin()), true);
    marksChanged();
}

void PokerWindow::markPressed(int position, Qt::MouseButton button)
{
    if (button != Qt::LeftButton) {
        Proceed();
        return;
    }
    pokerGame.setMarked(position, false);
    marksChanged();
}

void PokerWindow::Invert()
{
    // Refused before the timer's first tick, as Proceed is.
    if (waitingForFirstTick)
        return;
    pokerGame.invertMarks();
    marksChanged();
}

void PokerWindow::Proceed()
{
    if (pokerGame.isOver() || isSliding() || waitingForFirstTick)
        return;
    // The phase is read before proceed changes it, so only a draw records the held cards.
    const bool drawing = pokerGame.phase() == PokerPhase::WaitingForDraw;
    // The coach may stop the draw, and then nothing changes.
    if (drawing && !coachLetsDraw())
        return;
    // The held cards are taken before proceed replaces the discarded ones.
    const HoldMask held = heldMask();
    if (!pokerGame.proceed())
        return;
    if (drawing)
        drawn(held);
    playCardSound();
    // proceed may leave the game sliding, and the slide is animated; otherwise the new state is
    // shown at once.
    if (isSliding())
        startSlide();
    else
        showGame();
}

bool PokerWindow::isSliding() const
{
    // Drawing and clearing away are the two phases in which cards slide.
    return pokerGame.phase() == PokerPhase::Drawing
        || pokerGame.phase() == PokerPhase::ClearingAway;
}

void PokerWindow::startSlide()
{
    showMarks();
    resultPanel->hide();
    slideTimer->start();
}

void PokerWindow::MoveTick()
{
    // Every tick ends the wait, the first one after the window shows included.
    waitingForFirstTick = false;
    if (!isSliding()) {
        slideTimer->stop();
        return;
    }
    bool leftTable = false;
    for (int position = 0; position < CardsInHand; ++position) {
        if (!pokerGame.isSliding(position))
            continue;
        Picture *card = cardPictures[pokerGame.hand()[position]];
        // Each tick moves a sliding card MoveStep further down in design coordinates: with a step
        // of 16, a card at 200 goes to 216.
        parts.moveTo(card, parts.designed(card).topLeft() + QPoint(0, settings.MoveStep));
        // The slide ends once any sliding card has passed the bottom edge of the table.
        leftTable = leftTable || card->y() > table->height();
    }
    if (!leftTable)
        return;
    slideTimer->stop();
    // pokerGame is told that the slide is over before the table is redrawn from its new phase.
    pokerGame.slideFinished();
    showGame();
}

void PokerWindow::playCardSound()
{
    if (soundAction->isChecked())
        Sound::play(DataFile(QStringLiteral("Kartya Le.wav")), Sound::NoWait);
}

void PokerWindow::chooseSpeed()
{
    // A cancelled dialog returns the step unchanged.
    settings.MoveStep = pokerSpeedDialog->chooseMoveStep(settings.MoveStep);
}

void PokerWindow::showGame()
{
    showHand();
    showMarks();
    showScore();
    // The dealt hand is announced only while the player chooses what to draw.
    if (pokerGame.phase() == PokerPhase::WaitingForDraw)
        handDealt();
    if (pokerGame.phase() == PokerPhase::ResultShown)
        showResult();
    else if (pokerGame.isOver())
        showGameOver();
}

void PokerWindow::showHand()
{
    // Every card is hidden first, so only the five of the current hand show.
    for (Picture *card : cardPictures)
        card->hide();
    // Once the game is over, no cards are shown.
    if (pokerGame.isOver())
        return;
    for (int position = 0; position < CardsInHand; ++position) {
        Picture *card = cardPictures[pokerGame.hand()[position]];
        parts.moveTo(card, Layout::CardPlace(position));
        card->show();
    }
}

void PokerWindow::showMarks()
{
    const bool deciding = pokerGame.phase() == PokerPhase::WaitingForDraw;
    for (int position = 0; position < CardsInHand; ++position) {
        const bool marked = pokerGame.isMarked(position);
        // Each discard mark sits on its card's place.
        parts.moveTo(DiscardMarks[position], Layout::CardPlace(position));
        DiscardMarks[position]->setVisible(marked);
        HoldLabels[position]->setText(marked ? tr("Discard") : tr("Hold"));
        cardPictures[pokerGame.hand()[position]]->setAccessibleDescription(
            tr("card %1, %2").arg(position + 1).arg(marked ? tr("to discard") : tr("held")));
        // The Hold and Discard labels show only while the player chooses what to draw.
        HoldLabels[position]->setVisible(deciding);
    }
}

void PokerWindow::showScore()
{
    statsTable->show(pokerGame.score());
    scoreLabel->setText(QStringLiteral("$") + QString::number(pokerGame.score().Money));
}

void PokerWindow::showResult()
{
    // The hand is counted each time its result is shown.
    countHand();
    resultPanel->setText(handRankName(pokerGame.lastRank()));
    resultPanel->show();
    setPlayable(true);
}

void PokerWindow::showGameOver()
{
    setPlayable(false);
    // The game is counted before the best-scores list is offered.
    countGame();
    // Only a game that the game itself offers goes to the list, with its money clamped to the int
    // range.
    if (pokerGame.offersBestScore())
        ShowBestScores(scoreForList(pokerGame.score().Money));
    parts.moveTo(gameOverPanel, Layout::GameOverRect.topLeft());
    gameOverPanel->show();
    // New game takes the focus, so keys after the game go to it.
    newGameButton->setFocus();
}

// Saving stays possible until the last hand of the game has been evaluated.
void PokerWindow::setPlayable(bool playable)
{
    invertButton->setEnabled(playable);
    okButton->setEnabled(playable);
    // Saving also needs the game's own permission.
    saveAction->setEnabled(playable && pokerGame.canSave());
    saveAsAction->setEnabled(playable && pokerGame.canSave());
}
