/*
 * Main window for Twelve. It owns the game, the turn flow that advances it, the table that draws
 * it, a thinker for the computer seats and a single-shot precise timer that paces the movements.
 * The constructor builds the table and menus and routes card presses, bid buttons and panel
 * buttons to the window's handlers. It also hooks the turn flow's callbacks for dealing, bidding,
 * delivery and turn start. Settings and the kept game load only when the window first becomes
 * visible. A non-spontaneous hide stops the timer, drops pending computer answers and releases the
 * kept-game lock.
 */
#include "TwelveWindow.h"

#include "AboutBox.h"
#include "Application.h"
#include "BestScoreNameDialog.h"
#include "BestScores.h"
#include "BestScoresWindow.h"
#include "CardLibrary.h"
#include "DataDir.h"
#include "DeckChooser.h"
#include "FileError.h"
#include "GameClock.h"
#include "HelpViewer.h"
#include "Picture.h"
#include "QuestionDialog.h"
#include "Random.h"
#include "TwelveHintView.h"
#include "TwelveKeys.h"
#include "TwelveNamesDialog.h"
#include "TwelveScoreSheet.h"
#include "TwelveSeatOrder.h"
#include "TwelveSettings.h"
#include "TwelveSettingsDialog.h"
#include "TwelveStatistics.h"
#include "TwelveTable.h"
#include "TwelveThinker.h"
#include "WindowPlacement.h"

#include <QCheckBox>
#include <QHideEvent>
#include <QLockFile>
#include <QMenuBar>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

namespace {

QString twelveTitle()
{
    return TwelveWindow::tr("Twelve");
}

// Size given to the best-score list each time the window opens.
constexpr int BestScorePlaces = 15;
// Where a window kept on a screen since unplugged comes back, from the primary screen's corner.
constexpr QPoint ReturnOffset{20, 20};
}

TwelveWindow::TwelveWindow(QWidget *parent)
    : GameWindow(parent)
    , mainMenu(new QMenuBar(this))
    , moveTimer(new QTimer(this))
    , thinker(new TwelveThinker(this))
    , turn(twelve, programRandom())
{
    setWindowTitle(twelveTitle());
    // Problems met while counting statistics are shown to the player in a message box.
    statistics.tell = [](const QString &problem) { ShowOkMessage(problem); };
    // The table grows with the window.
    setWindowFlag(Qt::WindowMaximizeButtonHint);
    loadWindowIcon(this, DataFile(QStringLiteral("Twelve.ico")));

    table = new TwelveTable(twelve, this);
    // The hint view is a child of the table, so it is drawn over the table's area.
    hint = new TwelveHintView(table);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins({});
    layout->setSpacing(0);
    layout->setMenuBar(mainMenu);
    layout->addWidget(table);
    createMenu();

    // Placement works on the window, its table and geometry; LoadSettings fills geometry before
    // asking it to place the window.
    placement = new WindowPlacement(*this, *table, geometry);

    // Single-shot, so each start gives exactly one timeout; movement goes on only while something
    // starts the timer again, as NewGame does through runTimer.
    moveTimer->setTimerType(Qt::PreciseTimer);
    moveTimer->setSingleShot(true);
    connect(moveTimer, &QTimer::timeout, this, &TwelveWindow::moveTick);
    connect(thinker, &TwelveThinker::answered, this, &TwelveWindow::computersDecided);
    connect(table, &TwelveTable::cardPressed, this, &TwelveWindow::cardMouseDown);
    connect(table->bidOneButton, &Picture::pressed, this, &TwelveWindow::bidOnePressed);
    connect(table->bidFiveButton, &Picture::pressed, this, &TwelveWindow::bidFivePressed);
    connect(table->atAllCostsButton, &Picture::pressed, this, &TwelveWindow::atAllCostsPressed);
    connect(table->noMoreButton, &Picture::pressed, this, &TwelveWindow::noMorePressed);
    connect(table->roundEndOkButton, &QPushButton::clicked, this, &TwelveWindow::roundEndOkClicked);
    connect(table->newGameButton, &QPushButton::clicked, this, &TwelveWindow::newGameClicked);
    connect(table->exitButton, &QPushButton::clicked, this, &TwelveWindow::close);

    keys = std::make_unique<TwelveKeys>(*this);

    // The table asks the window, through cardActs, whether a press on a card would act now; it
    // uses the answer to light the card and show a hand.
    table->setCardAction([this](int card) { return cardActs(card); });
    turn.onDealt = [this] { roundDealt(); };
    turn.onBidRaised = [this](int seat) { bidRaised(seat); };
    turn.onDelivered = [this](const Sale &sale) { delivered(sale); };
    // A kill at any moment loses at most the turn in play.
    turn.onTurnStarted = [this] { keepGame(); };
}

TwelveWindow::~TwelveWindow() = default;

// Stretch and Sound are checkable. Sound has no slot: its checked state is only read and written
// with the settings.
void TwelveWindow::createMenu()
{
    QMenu *gameMenu = mainMenu->addMenu(tr("Game"));
    newGameAction = gameMenu->addAction(tr("New game"), QKeySequence(Qt::Key_F2), this,
                                        &TwelveWindow::onNewGame);
    pointsAction = gameMenu->addAction(tr("Points"), this, &TwelveWindow::onPoints);
    statisticsAction = gameMenu->addAction(tr("Statistics"), QKeySequence(Qt::CTRL | Qt::Key_T),
                                           this, &TwelveWindow::onStatistics);
    bestScoresAction = gameMenu->addAction(tr("Best Scores"), this, &TwelveWindow::onBestScores);
    hintAction
        = gameMenu->addAction(tr("Hint"), QKeySequence(Qt::Key_H), this, &TwelveWindow::onHint);

    QMenu *optionsMenu = mainMenu->addMenu(tr("Options"));
    deckAction = optionsMenu->addAction(tr("Deck"), this, &TwelveWindow::onDeck);
    stretchAction = optionsMenu->addAction(tr("Stretch"), this, &TwelveWindow::onStretch);
    stretchAction->setCheckable(true);
    soundAction = optionsMenu->addAction(tr("Sound"));
    soundAction->setCheckable(true);
    settingsAction = optionsMenu->addAction(tr("Settings"), this, &TwelveWindow::onSettings);
    namesAction = optionsMenu->addAction(tr("Names"), this, &TwelveWindow::onNames);

    QMenu *helpMenu = mainMenu->addMenu(tr("Help"));
    helpAction
        = helpMenu->addAction(tr("Help"), QKeySequence(Qt::Key_F1), this, &TwelveWindow::onHelp);
    keysAction
        = helpMenu->addAction(tr("Keys"), this, [] { ShowOkMessage(TwelveKeys::summary()); });
    aboutAction = helpMenu->addAction(tr("About"), this, &TwelveWindow::onAbout);
}

void TwelveWindow::setVisible(bool visible)
{
    // True only on the hidden-to-shown change. A repeated show skips both the setup and the game
    // start.
    const bool opening = visible && !isVisible();
    if (opening) {
        twelveNamesDialog->setWindowTitle(twelveTitle() + tr(" - Names"));
        twelveScoreSheet->setWindowTitle(twelveTitle() + tr(" - Points"));
        questionDialog->setWindowTitle(twelveTitle());
        bestScoreNameDialog->setWindowTitle(twelveTitle());
        deckChooser->setWindowTitle(twelveTitle() + tr(" - Card Decks"));
        bestScoreList().setCount(BestScorePlaces);
        TwelveSeatOrder = true;
        // The room, settings, titles and card pictures are prepared before the base class shows
        // the window, so its first paint already has them.
        table->paintRoom();
        LoadSettings();
        UpdateTitles();
        table->DrawCardPictures(BackIndex);
    }
    GameWindow::setVisible(visible);
    if (!opening)
        return;
    keptFileStuck = false;
    // The kept game is locked after showing. If it cannot be continued, a fresh game starts
    // instead.
    keeping = lockKeptGame();
    if (!continueKeptGame())
        NewGame();
}

void TwelveWindow::LoadSettings()
{
    // The dialog's default names are passed to the settings reader along with the stored values.
    const TwelveSettings settings = readTwelveSettings(twelveNamesDialog->defaultNames());
    BackIndex = settings.BackIndex;
    stretchAction->setChecked(settings.Stretch);
    soundAction->setChecked(settings.Sound);
    twelveSettingsDialog->fastDrawBox->setChecked(settings.FastDraw);
    steps = settings.Speeds;
    twelve.Difficulty = settings.Difficulty;
    twelve.ScoringMode = settings.ScoringMode;
    twelve.PlayerNames = settings.PlayerNames;
    UpdateNameLabels();
    geometry = settings.Window;
    // The table's own minimum keeps the window from becoming smaller than designed.
    placement->place({ReturnOffset, true}, settings.WindowKept);
}

void TwelveWindow::saveSettings()
{
    TwelveSettings settings;
    settings.BackIndex = BackIndex;
    settings.Stretch = stretchAction->isChecked();
    settings.Sound = soundAction->isChecked();
    settings.FastDraw = twelveSettingsDialog->fastDrawBox->isChecked();
    settings.Speeds = steps;
    // Saves playerRules() rather than the game's current rules, which playBy may have set to other
    // rules.
    const GameRules rules = playerRules();
    settings.Difficulty = rules.Difficulty;
    settings.ScoringMode = rules.ScoringMode;
    settings.PlayerNames = twelve.PlayerNames;
    // Placement notes its pending state before geometry is copied into the settings.
    placement->notePending();
    settings.Window = geometry;
    // A failed write is reported to the player. The game is still kept afterwards.
    try {
        writeTwelveSettings(settings);
    } catch (const FileError &error) {
        ShowOkMessage(error.message());
    }
    keepGame();
}

void TwelveWindow::UpdateTitles()
{
    // At level 3 with simple scoring the title reads "Twelve - Difficulty: 3, Scoring: Simple".
    // The best-score file name combines level and scoring code, so each pairing keeps its own
    // list.
    const int level = difficultyLevel(twelve.Difficulty);
    const QString code = QString::fromStdString(scoringCode(twelve.ScoringMode));
    const QString keptNote = playingKeptRules() ? tr(" (kept game)") : QString();
    setWindowTitle(
        tr("%1 - Difficulty: %2, Scoring: %3%4")
            .arg(twelveTitle())
            .arg(level)
            .arg(twelve.ScoringMode == SimpleScoring ? tr("Simple") : tr("Average based"),
                 keptNote));
    bestScoresWindow->setWindowTitle(
        tr("%1 - Best scores - Diff. %2/%3").arg(twelveTitle()).arg(level).arg(code));
    bestScoreList().setBase(UserFile(QStringLiteral("Twelve%1%2.exe").arg(level).arg(code)));
}

void TwelveWindow::UpdateNameLabels()
{
    table->UpdateNameLabels();
}

bool TwelveWindow::mayClose()
{
    // A finished game closes without asking; otherwise only a 'Y' answer lets the window close.
    return twelve.GameOver || AskYesNo(tr("Are you sure to quit?")) == 'Y';
}

void TwelveWindow::hideEvent(QHideEvent *event)
{
    // Nothing moves once the window has closed, and another may keep its game; a minimised game
    // goes on. A decision the computers make after the close is dropped.
    if (!event->spontaneous()) {
        moveTimer->stop();
        thinker->forget();
        unlockKeptGame();
    }
    GameWindow::hideEvent(event);
}

bool TwelveWindow::gameInProgress() const
{
    return !twelve.GameOver;
}

// Qt widgets always draw double-buffered, without flicker: the choice only lives on in the
// settings dialog's check box and the settings file.
void TwelveWindow::setFastDraw(bool) { }

// A new game plays by the player's settings again; the kept game is forgotten once the engine
// has started the new one.
void TwelveWindow::playBy(const GameRules &rules)
{
    twelve.Difficulty = rules.Difficulty;
    twelve.ScoringMode = rules.ScoringMode;
}

void TwelveWindow::NewGame()
{
    // The current rules are kept so that a refused start can restore them.
    const GameRules before{twelve.Difficulty, twelve.ScoringMode};
    playBy(playerRules());
    const bool running = moveTimer->isActive();
    moveTimer->stop();
    // If the engine refuses, the old rules come back. A timer that was running restarts with
    // GameClockTick, so the game in play resumes as it was.
    if (!turn.NewGame()) {
        playBy(before);
        if (running)
            runTimer(GameClockTick);
        return;
    }
    // Only after a successful start: the statistics count the start, and the titles and controls
    // are refreshed.
    settingsRules.reset();
    statistics.count([](StatisticsFile &file) { TwelveStatistics::started(file, false); });
    statisticsUnderWay = false;
    UpdateTitles();
    followTurn();
    updateControls();
}

void TwelveWindow::onNewGame()
{
    // Asks for confirmation only while a game is still in progress.
    if (twelve.GameOver
        || AskYesNo(tr("Are you sure to quit this game and start a new one?")) == 'Y')
        NewGame();
}

void TwelveWindow::newGameClicked()
{
    // Reached from the Game Over panel's button, with no question asked.
    NewGame();
}

void TwelveWindow::onPoints()
{
    twelveScoreSheet->ShowScoreSheet(twelve, twelve.FinalScore);
}

void TwelveWindow::onBestScores()
{
    ShowBestScores(0);
}

void TwelveWindow::onHint()
{
    hint->showHint(twelve, turn.GameState());
}

void TwelveWindow::onDeck()
{
    // The chooser opens on the current back. Only an accepted choice changes the back and redraws
    // the cards.
    deckChooser->ChosenBack = BackIndex;
    if (deckChooser->exec() != QDialog::Accepted)
        return;
    BackIndex = deckChooser->ChosenBack;
    table->DrawCardPictures(BackIndex);
}

void TwelveWindow::onStretch()
{
    // The hands of a finished round or game stay as they were shown.
    if (!twelve.GameOver && turn.GameState() != TurnState::RoundOver)
        table->LayoutHands(0, stretchAction->isChecked());
}

void TwelveWindow::onSettings()
{
    // The settings dialog may change the rules, so the titles are refreshed afterwards.
    twelveSettingsDialog->ShowSettings(*this);
    UpdateTitles();
}

void TwelveWindow::onNames()
{
    twelveNamesDialog->editNames(twelve.PlayerNames);
    // The table's name labels are refreshed after the names have been edited.
    UpdateNameLabels();
}

void TwelveWindow::onHelp()
{
    ShowHelpFile(QStringLiteral("Twelve.rtf"), true);
}

void TwelveWindow::onAbout()
{
    aboutBox->exec();
}
