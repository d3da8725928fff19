/*
 * The Golf game window. It holds a green table widget with one picture per card, a stock picture
 * with its counter, a result label, a menu and a status bar for the solver. The game object golf
 * is built with this window, a random source and the statistics. The window's placing methods move
 * and show cards by id on the designed layout, and parts scales those designed positions to the
 * table's real size. Player moves pass through playerMove and reportFileErrors, which record
 * statistics, report file errors and then call positionChanged to refresh the solver's advice. On
 * first show, setVisible reads the settings before the window appears and deals after it does.
 */
#include "GolfWindow.h"

#include "AboutBox.h"
#include "Application.h"
#include "CardName.h"
#include "DataDir.h"
#include "DeckChooser.h"
#include "FileError.h"
#include "FocusFrame.h"
#include "GameClock.h"
#include "GolfKeys.h"
#include "GolfLayoutDialog.h"
#include "GolfResultsDialog.h"
#include "GolfSolver.h"
#include "GolfStatisticsPages.h"
#include "GolfTable.h"
#include "GolfWindowPlacement.h"
#include "HelpViewer.h"
#include "HintFrame.h"
#include "MousePress.h"
#include "Picture.h"
#include "QuestionDialog.h"
#include "Random.h"
#include "Sound.h"
#include "StatisticsWindow.h"
#include "WindowPlacement.h"

#include <QGuiApplication>
#include <QLabel>
#include <QMenuBar>
#include <QMouseEvent>
#include <QScreen>
#include <QStatusBar>
#include <QTimer>
#include <QVBoxLayout>
#include <QWindow>

namespace {

QString golfTitle()
{
    return GolfWindow::tr("Kovra - Golf");
}

constexpr QColor TableGreen{0, 128, 0};
// The colour of the hint's frame on the green table.
constexpr QColor HintColour{255, 64, 255};
// Pixel height of the yellow labels' font.
constexpr int LabelPixelHeight = 20;
// The stock counter's designed left; its text is right-aligned at GolfTable::CounterRight.
constexpr int CounterLeft = 16;
// A 629 x 459 window had a 621 x 403 client area.
constexpr QSize WindowChrome = GameWindowChrome;
// Solve plays one move every this many ticks, slowly enough to follow.
constexpr int SolveTicksPerMove = 15;

// The yellow labels on the table share one look: Arial at LabelPixelHeight in yellow.
QLabel *yellowLabel(QWidget *parent)
{
    auto *label = new QLabel(parent);
    QFont font(QStringLiteral("Arial"));
    font.setPixelSize(LabelPixelHeight);
    label->setFont(font);
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, Qt::yellow);
    label->setPalette(palette);
    return label;
}

}

// Members are initialised in declaration order, so this relies on that order. stockCountLabel must
// exist before labelHeight reads its font, and dealRandom and statistics must exist before golf is
// given them.
GolfWindow::GolfWindow(QWidget *parent)
    : GameWindow(parent)
    , mainMenu(new QMenuBar(this))
    , table(new QWidget(this))
    , stockPicture(new Picture(table))
    , stockCountLabel(yellowLabel(table))
    , resultLabel(yellowLabel(table))
    , statusLine(new QStatusBar(this))
    , solverLabel(new QLabel(statusLine))
    , hintFrame(new HintFrame(table, HintColour, HintFrame::WhenMoved::Follows))
    , solveTimer(new QTimer(this))
    , parts(table)
    , room(table->size())
    , labelHeight(QFontMetrics(stockCountLabel->font()).height())
    , dealRandom(programRandom())
    , golf(dealRandom, *this, statistics)
{
    // Problems met by the statistics file are shown to the player in a message box.
    statistics.file.tell = [](const QString &problem) { ShowOkMessage(problem); };
    setWindowTitle(golfTitle());
    setWindowFlag(Qt::WindowMaximizeButtonHint);
    loadWindowIcon(this, DataFile(QStringLiteral("Golf.ico")));

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins({});
    layout->setSpacing(0);
    layout->setMenuBar(mainMenu);
    layout->addWidget(table, 1);
    layout->addWidget(statusLine);
    statusLine->setSizeGripEnabled(false);
    statusLine->addWidget(solverLabel, 1);
    createMenu();

    QPalette green = palette();
    green.setColor(QPalette::Window, TableGreen);
    table->setPalette(green);
    table->setAutoFillBackground(true);
    // Routes the table's resizes and mouse presses through eventFilter.
    table->installEventFilter(this);

    createCards();
    // The stock is placed at the origin here; tableResized moves it to where the layout puts it.
    parts.placeWhole(stockPicture, QRect(QPoint(), GolfTable::CardSize));
    connect(stockPicture, &Picture::pressed, this, &GolfWindow::turnStock);
    // The counter's box runs from CounterLeft to GolfTable::CounterRight, so its right-aligned
    // text ends at CounterRight.
    parts.place(stockCountLabel,
                QRect(CounterLeft, 0, GolfTable::CounterRight - CounterLeft, labelHeight));
    stockCountLabel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    resultLabel->setAlignment(Qt::AlignCenter);
    resultLabel->hide();
    for (QLabel *label : {stockCountLabel, resultLabel})
        parts.keepFont(label);

    // drawPictures scales keys->frame(), so keys must exist before the first resize reaches it.
    keys = std::make_unique<GolfKeys>(*this);

    placement = new WindowPlacement(*this, *table, settings.geometry);
    // The launcher is hidden and every other window is modal above this one, so minimizing it
    // minimizes the application; restoring it brings back the state it had.
    placement->whenMinimized = [this] {
        setWindowState(Qt::WindowMinimized
                       | (settings.geometry.maximized ? Qt::WindowMaximized : Qt::WindowNoState));
    };

    // Solve's pace: one move every GameClockTick * 15.
    solveTimer->setInterval(GameClockTick * SolveTicksPerMove);
    solveTimer->setTimerType(Qt::PreciseTimer);
    connect(solveTimer, &QTimer::timeout, this, &GolfWindow::playNextSolveMove);
    connect(&advisor, &GolfAdvisor::advised, this, &GolfWindow::adviceArrived);
    connect(&advisor, &GolfAdvisor::dealFound, this, &GolfWindow::dealArrived);
    // Turning the option off ends a search for a winnable deal that is still running.
    connect(winnableOnlyAction, &QAction::toggled, this, [this](bool on) {
        if (!on)
            stopLookingForDeal();
    });
}

GolfWindow::~GolfWindow() = default;

void GolfWindow::createMenu()
{
    QMenu *gameMenu = mainMenu->addMenu(tr("Game"));
    newGameAction
        = gameMenu->addAction(tr("New"), QKeySequence(Qt::Key_F2), this, &GolfWindow::onNewGame);
    backupAction = gameMenu->addAction(tr("Backup"), QKeySequence(Qt::Key_Backspace), this,
                                       &GolfWindow::onBackup);
    resultsAction = gameMenu->addAction(tr("Results"), this, &GolfWindow::onResults);
    statisticsAction = gameMenu->addAction(tr("Statistics"), QKeySequence(Qt::CTRL | Qt::Key_T),
                                           this, &GolfWindow::onStatistics);
    gameMenu->addSeparator();
    hintAction
        = gameMenu->addAction(tr("Hint"), QKeySequence(Qt::Key_H), this, &GolfWindow::onHint);
    solveAction = gameMenu->addAction(tr("Solve"), this, &GolfWindow::onSolve);

    QMenu *optionsMenu = mainMenu->addMenu(tr("Options"));
    deckAction = optionsMenu->addAction(tr("Deck"), this, &GolfWindow::onDeck);
    soundAction = optionsMenu->addAction(tr("Sound"));
    soundAction->setCheckable(true);
    soundAction->setChecked(true);
    winnableOnlyAction = optionsMenu->addAction(tr("Winnable deals only"));
    winnableOnlyAction->setCheckable(true);
    showHintsAction = optionsMenu->addAction(tr("Hints"), this, &GolfWindow::onShowHints);
    showHintsAction->setCheckable(true);
    showHintsAction->setChecked(true);
    settingsAction = optionsMenu->addAction(tr("Settings"), this, &GolfWindow::onSettings);

    QMenu *helpMenu = mainMenu->addMenu(tr("Help"));
    helpAction
        = helpMenu->addAction(tr("Help"), QKeySequence(Qt::Key_F1), this, &GolfWindow::onHelp);
    // Lists the keyboard controls in a message.
    keysAction = helpMenu->addAction(tr("Keys"), this, [] { ShowOkMessage(GolfKeys::summary()); });
    aboutAction = helpMenu->addAction(tr("About"), this, &GolfWindow::onAbout);
}

void GolfWindow::createCards()
{
    // One Picture for each card id from 0 to DeckSize - 1, hidden until placed. Its tag holds the
    // id, which cardPressed passes to PlayCard.
    for (int id = 0; id < GolfLayout::DeckSize; ++id) {
        auto *card = new Picture(table);
        card->hide();
        parts.placeWhole(card, QRect(QPoint(), GolfTable::CardSize));
        card->setTag(id);
        card->setPixmapSource(cardArt.faces().source(id));
        card->setAccessibleName(cardName(id));
        connect(card, &Picture::pressed, this,
                [this, card](Qt::MouseButton button) { cardPressed(card, button); });
        cardPictures[id] = card;
    }
}

QSize GolfWindow::outerSize() const
{
    return placement->outerSize();
}

void GolfWindow::setVisible(bool visible)
{
    // True only when a hidden window is being shown, so a repeated setVisible(true) neither
    // rereads the settings nor deals again.
    const bool opening = visible && !isVisible();
    if (opening)
        readSettings();
    GameWindow::setVisible(visible);
    if (!opening)
        return;
    // The minimum follows the monitor the window is on.
    connect(windowHandle(), &QWindow::screenChanged, this, &GolfWindow::updateMinimumSize,
            Qt::UniqueConnection);
    // Dealt once the window shows, so the deal is seen while the first turn sounds.
    dealNewGame();
}

// Order matters here. The layout is set before updateMinimumSize, which depends on it, and the
// minimum is set before placement, so the restored geometry respects it.
void GolfWindow::readSettings()
{
    questionDialog->setWindowTitle(golfTitle());
    deckChooser->setWindowTitle(golfTitle() + tr(" - Card Decks"));

    settings = readGolfSettings();
    soundAction->setChecked(settings.sound);
    winnableOnlyAction->setChecked(settings.winnableOnly);
    showHintsAction->setChecked(settings.hints);
    showHintsOption();
    golf.setLayout(settings.layout);
    updateMinimumSize();
    placement->place({GolfReturnOffset});
    // backIndex selects the back art for the stock; onDeck and drawPictures use the same index.
    stockPicture->setPixmap(cardArt.backs()[settings.backIndex]);
}

// A window smaller than its layout needs grows back to it, but never past its monitor.
void GolfWindow::updateMinimumSize()
{
    const QSize monitor = screen()->geometry().size();
    // The table's minimum is the window size snapped to the layout within this monitor, less the
    // window chrome.
    table->setMinimumSize(snapToLayout({}, golf.layout(), monitor) - WindowChrome);
    // Applies the new minimum at once, so a window now too small grows back.
    layout()->activate();
}

// Installed on the table from the start, and on the whole application while Solve runs.
bool GolfWindow::eventFilter(QObject *watched, QEvent *event)
{
    // While Solve plays, any click or key only stops it.
    if (solving()) {
        // Accepting ShortcutOverride keeps menu shortcuts from firing during Solve; the key press
        // that follows then only stops it.
        if (event->type() == QEvent::ShortcutOverride) {
            event->accept();
            return true;
        }
        if (isPress(event) || event->type() == QEvent::KeyPress) {
            stopSolving();
            return true;
        }
    }
    // Table events are handled only when Solve did not swallow them.
    if (watched == table) {
        // A window moved to a screen of another pixel ratio draws its pictures anew for it.
        if (event->type() == QEvent::Resize || event->type() == QEvent::ScreenChangeInternal) {
            tableResized();
        } else if (isPress(event)) {
            const Qt::MouseButton button = static_cast<QMouseEvent *>(event)->button();
            // A right or middle click anywhere on the table turns the stock, the same as on a
            // card.
            if (button == Qt::RightButton || button == Qt::MiddleButton)
                turnStock();
        }
    }
    return GameWindow::eventFilter(watched, event);
}

// Rescales every part for the new table size, then re-places the layout parts that depend on room.
// room is the table size in designed units.
void GolfWindow::tableResized()
{
    const TableScale scale = golfTableScale(table->size(), golf.layout());
    parts.rescale(scale);
    room = scale.designedSize(table->size());
    const QPoint stock = GolfTable::stock(room.height());
    parts.moveTo(stockPicture, stock);
    parts.moveTo(stockCountLabel, {CounterLeft, GolfTable::counterTop(stock)});
    // Foundation positions run from 1 to FoundationCount and are placed relative to the stock's
    // new spot.
    for (int position = 1; position <= golf.FoundationCount(); ++position)
        parts.moveTo(cardPictures[golf.Foundation(position)],
                     GolfTable::foundationCard(position, stock));
    if (resultLabel->isVisible())
        placeResult();
    drawPictures();
}

// Faces and backs are drawn for the size and pixel ratio they are shown at, when first shown.
void GolfWindow::drawPictures()
{
    // The ratio combines the layout scale and the screen's pixel ratio: a scale of 1.5 on a 2x
    // screen gives 3.0. The art is redrawn only when that value changes.
    const qreal scale = parts.scale().factor();
    const qreal ratio = scale * devicePixelRatioF();
    if (qFuzzyCompare(ratio, cardArt.ratio()))
        return;
    cardArt.setRatio(ratio);
    for (int id = 0; id < GolfLayout::DeckSize; ++id)
        cardPictures[id]->setPixmapSource(cardArt.faces().source(id));
    stockPicture->setPixmap(cardArt.backs()[settings.backIndex]);
    hintFrame->setScale(scale);
    keys->frame()->setScale(scale);
}

// A finished game closes without asking.
bool GolfWindow::mayClose()
{
    return golf.GameOver() || AskYesNo(tr("Are you sure to quit?")) == 'Y';
}

void GolfWindow::saveSettings()
{
    // The pending window geometry is taken before the settings are written.
    placement->notePending();
    settings.sound = soundAction->isChecked();
    settings.winnableOnly = winnableOnlyAction->isChecked();
    settings.hints = showHintsAction->isChecked();
    settings.layout = golf.layout();
    try {
        writeGolfSettings(settings);
    } catch (const FileError &error) {
        ShowOkMessage(error.message());
    }
}

// positionChanged runs even when the step threw, so the solver is asked about whatever position
// resulted.
void GolfWindow::reportFileErrors(const std::function<void()> &move)
{
    tellFileErrors(move);
    positionChanged();
}

void GolfWindow::tellFileErrors(const std::function<void()> &step)
{
    try {
        step();
    } catch (const FileError &error) {
        ShowOkMessage(error.message());
    }
}

// A left click plays the pressed card by its tagged id.
void GolfWindow::cardPressed(const Picture *card, Qt::MouseButton button)
{
    if (button == Qt::LeftButton)
        playerMove([&] { golf.PlayCard(card->tag()); });
    else if (button == Qt::RightButton || button == Qt::MiddleButton)
        turnStock();
}

void GolfWindow::turnStock()
{
    playerMove([this] { golf.TurnStock(); });
}

// A move that put a card on the foundation makes the game a played one; one that ended it has
// been counted as it ended.
void GolfWindow::playerMove(const std::function<void()> &move)
{
    // The foundation count is taken before the move; only a move that grew the foundation and left
    // the game open counts as one made.
    reportFileErrors([&] {
        const int before = golf.FoundationCount();
        move();
        if (golf.FoundationCount() > before && !golf.GameOver())
            statistics.moveMade(golf.layout());
    });
}

void GolfWindow::onNewGame()
{
    // An unfinished game asks before it is dealt away.
    if (golf.GameOver()
        || AskYesNo(tr("Are you sure to quit this game and start a new one?")) == 'Y')
        dealNewGame();
}

void GolfWindow::onBackup()
{
    reportFileErrors([this] { golf.Backup(); });
}

void GolfWindow::onResults()
{
    golfResultsDialog->showResults(golf.layout());
}

void GolfWindow::onStatistics()
{
    // The page builder reopens the statistics file each time it runs. The reset callback returns
    // false only when the player declines; after a reset, any FileError is shown in a message and
    // true is still returned.
    StatisticsWindow window(
        golfTitle() + tr(" - Statistics"),
        [this] { return golfStatisticsPages(statistics.file.open()); },
        [this] {
            if (AskYesNo(tr("Are you sure you want to reset the Golf statistics?")) != 'Y')
                return false;
            tellFileErrors([this] {
                StatisticsFile file = statistics.file.open();
                GolfStatistics::reset(file);
            });
            return true;
        },
        this);
    window.exec();
}

void GolfWindow::onDeck()
{
    // The chooser opens on the current back. On acceptance the stock shows the new back at once,
    // and it is saved with the other settings.
    deckChooser->ChosenBack = settings.backIndex;
    if (deckChooser->exec() != QDialog::Accepted)
        return;
    settings.backIndex = deckChooser->ChosenBack;
    stockPicture->setPixmap(cardArt.backs()[settings.backIndex]);
}

void GolfWindow::onSettings()
{
    GolfLayout layout = golf.layout();
    // The dialog has already asked about abandoning an unfinished game, so no further question
    // comes before the new deal.
    if (!golfLayoutDialog->chooseLayout(layout, golf.GameOver()))
        return;
    // The new layout needs its minimum size and scale before dealNewGame places cards on it.
    golf.setLayout(layout);
    updateMinimumSize();
    tableResized();
    dealNewGame();
}

void GolfWindow::onHelp()
{
    ShowHelpFile(QStringLiteral("Golf.rtf"), true);
}

void GolfWindow::onAbout()
{
    aboutBox->exec();
}

void GolfWindow::hideAllCards()
{
    for (Picture *card : cardPictures)
        card->hide();
}

void GolfWindow::hideCard(int id)
{
    cardPictures[id]->hide();
}

// raise() lets each newly placed card draw over the ones before it. The description counts columns
// from 1.
void GolfWindow::PlaceInColumn(int column, int row, int id)
{
    Picture *card = cardPictures[id];
    parts.moveTo(card, GolfTable::columnCard(column, row));
    card->setAccessibleDescription(tr("in column %1").arg(column + 1));
    card->raise();
    card->show();
}

void GolfWindow::PlaceOnFoundation(int id, int foundationCount)
{
    Picture *card = cardPictures[id];
    // Foundation positions are taken from the stock's designed top-left, so they move with it.
    parts.moveTo(
        card, GolfTable::foundationCard(foundationCount, parts.designed(stockPicture).topLeft()));
    card->setAccessibleDescription(tr("on the foundation"));
    card->raise();
    card->show();
}

void GolfWindow::showStock(bool shown)
{
    stockPicture->setVisible(shown);
    stockCountLabel->setVisible(shown);
}

void GolfWindow::setStockCount(int count)
{
    stockCountLabel->setText(QString::number(count));
    stockPicture->setAccessibleName(tr("Stock: %n cards", nullptr, count));
}

// placeResult runs before show so the label never appears at a stale spot; tableResized re-places
// it while it is visible.
void GolfWindow::ShowResult(int cardsLeft)
{
    resultLabel->setText(tr("Game Over - %n cards left", nullptr, cardsLeft));
    placeResult();
    resultLabel->show();
}

void GolfWindow::placeResult()
{
    // The result line is centred within room, the current designed size.
    parts.place(resultLabel,
                QRect(GolfTable::resultLine(room, GolfTable::ResultWidth),
                      QSize(GolfTable::ResultWidth, labelHeight)));
}

void GolfWindow::hideResult()
{
    resultLabel->hide();
}

void GolfWindow::playSound(Sound sound)
{
    // With Sound unchecked, nothing plays.
    if (!soundAction->isChecked())
        return;
    // The card-played sound uses one file and every other sound uses the other.
    const QString file
        = sound == Sound::CardPlayed ? QStringLiteral("Licit.wav") : QStringLiteral("Pakli.wav");
    ::Sound::play(DataFile(file), ::Sound::Wait);
}
