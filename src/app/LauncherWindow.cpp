/*
 * Builds the fixed-size launcher window, which shows one picture tile and one caption panel for
 * each of three games. It then runs the chosen game as a modal window. A click on a tile arrives
 * through Picture::clicked, and a release on a caption panel arrives through eventFilter. Both
 * paths reach openTwelve, openGolf or openPoker, which fill a Launch record and pass it to launch.
 * launch hides the launcher, sets the title and icon for the game, blocks in the game's exec, and
 * then restores the launcher's title and icon. The closed game window is only released afterwards,
 * when releaseTimer fires releaseClosedGame.
 */
#include "LauncherWindow.h"

#include "Application.h"
#include "DataDir.h"
#include "GolfWindow.h"
#include "LauncherKeys.h"
#include "Picture.h"
#include "PokerWindow.h"
#include "QuestionDialog.h"
#include "TwelveWindow.h"
#include "WindowCentre.h"

#include <QGuiApplication>
#include <QLabel>
#include <QMouseEvent>
#include <QScreen>
#include <QTimer>

namespace {

QString launcherTitle()
{
    // The About box asks for this same text under the LauncherWindow context, so both share one
    // translation and must change together.
    return LauncherWindow::tr("Kovra - Card Games 1");
}

constexpr int TileTop = 8;
// Each tile is 180 by 300 from y 8, so it ends at 308. The caption panels start 12 px lower, at
// 320.
constexpr QSize TileSize{180, 300};
constexpr int PanelTop = 320;
constexpr int PanelHeight = 57;
// Columns are 192 px apart (180 of tile and a 12 px gap). The third tile ends at 392 + 180 = 572,
// inside the 581 px window.
constexpr int TwelveLeft = 8;
constexpr int GolfLeft = 200;
constexpr int PokerLeft = 392;
// Twelve is refused on a primary screen narrower than this. A missing screen reports width 0 and
// is refused too.
constexpr int TwelveMinimumScreenWidth = 800;
constexpr QColor PanelFace{240, 240, 240};

// A left-button release with the pointer still over the watched panel.
bool releasedOver(QObject *watched, QEvent *release)
{
    // Only valid for release events: eventFilter checks the type before calling, so the cast
    // matches the event.
    const auto *mouse = static_cast<QMouseEvent *>(release);
    const auto *panel = qobject_cast<QWidget *>(watched);
    // The position is in the panel's own coordinates, which is why it is compared with rect() and
    // not geometry().
    return mouse->button() == Qt::LeftButton && panel
        && panel->rect().contains(mouse->position().toPoint());
}

}

// Everything launch needs for one game: which game is open, the application title and icon file to
// use while it runs, and a factory that makes its window with the launcher as owner.
struct LauncherWindow::Launch
{
    OpenGame game;
    QString title;
    QString iconFile;
    std::function<GameWindow *(QWidget *)> create;
};

LauncherWindow::LauncherWindow(QWidget *parent)
    : QWidget(parent,
              Qt::Window | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint
                  | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint
                  | Qt::WindowCloseButtonHint)
    , twelveTile(new Picture(this))
    , golfTile(new Picture(this))
    , pokerTile(new Picture(this))
    , twelveCaption(makeCaptionPanel(tr("Twelve"), TwelveLeft))
    , golfCaption(makeCaptionPanel(tr("Golf"), GolfLeft))
    , pokerCaption(makeCaptionPanel(tr("Poker"), PokerLeft))
    , releaseTimer(new QTimer(this))
    , primaryScreenWidth([] {
        const QScreen *screen = QGuiApplication::primaryScreen();
        return screen ? screen->geometry().width() : 0;
    })
{
    initDataDir(QCoreApplication::applicationFilePath());
    setWindowTitle(launcherTitle());
    setFixedSize(581, 388);
    setAutoFillBackground(true);
    QPalette black = palette();
    black.setColor(QPalette::Window, Qt::black);
    setPalette(black);
    // Centred only after setFixedSize, so the final size is the one centred.
    centreOnScreen(this);

    const struct
    {
        Picture *tile;
        int left;
        const char *picture;
        QString name;
    } tiles[] = {{twelveTile, TwelveLeft, ":/tiles/Twelve.jpg", twelveCaption->text()},
                 {golfTile, GolfLeft, ":/tiles/Golf.jpg", golfCaption->text()},
                 {pokerTile, PokerLeft, ":/tiles/Poker.jpg", pokerCaption->text()}};
    for (const auto &tile : tiles) {
        tile.tile->setGeometry(QRect(QPoint(tile.left, TileTop), TileSize));
        tile.tile->setPixmap(QPixmap(QString::fromLatin1(tile.picture)));
        tile.tile->setCursor(Qt::PointingHandCursor);
        tile.tile->setAccessibleName(tile.name);
        tile.tile->setAccessibleDescription(tr("Opens the game"));
    }
    connect(twelveTile, &Picture::clicked, this, &LauncherWindow::openTwelve);
    connect(golfTile, &Picture::clicked, this, &LauncherWindow::openGolf);
    connect(pokerTile, &Picture::clicked, this, &LauncherWindow::openPoker);

    // releaseClosedGame stops the timer as its first step, so each closed game gets one call about
    // 1 ms after exec returns.
    releaseTimer->setInterval(1);
    connect(releaseTimer, &QTimer::timeout, this, &LauncherWindow::releaseClosedGame);
    keys = std::make_unique<LauncherKeys>(*this);
}

LauncherWindow::~LauncherWindow() = default;

QLabel *LauncherWindow::makeCaptionPanel(const QString &caption, int left)
{
    auto *panel = new QLabel(caption, this);
    panel->setGeometry(left, PanelTop, TileSize.width(), PanelHeight);
    panel->setFrameStyle(QFrame::Panel | QFrame::Raised);
    panel->setLineWidth(3);
    panel->setAlignment(Qt::AlignCenter);
    panel->setAutoFillBackground(true);
    QPalette face = panel->palette();
    face.setColor(QPalette::Window, PanelFace);
    face.setColor(QPalette::WindowText, Qt::black);
    panel->setPalette(face);
    QFont font(QStringLiteral("Arial"));
    font.setPixelSize(32);
    font.setBold(true);
    panel->setFont(font);
    panel->setCursor(Qt::PointingHandCursor);
    // Without the filter the launcher would never see a panel's releases.
    panel->installEventFilter(this);
    return panel;
}

// A panel launches when the left button is released over it. The release goes to the panel
// that had the press wherever the pointer is; one dragged off the panel cancels, as on a tile.
bool LauncherWindow::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::MouseButtonRelease && releasedOver(watched, event)) {
        if (watched == twelveCaption)
            openTwelve();
        else if (watched == golfCaption)
            openGolf();
        else if (watched == pokerCaption)
            openPoker();
    }
    // The release is passed on after any launch, so the panel still handles it normally.
    return QWidget::eventFilter(watched, event);
}

void LauncherWindow::openTwelve()
{
    if (primaryScreenWidth() < TwelveMinimumScreenWidth) {
        ShowOkMessage(tr("This part of the program works only with minimum resolution 800x600"));
        return;
    }
    launch({OpenGame::Twelve, TwelveWindow::tr("Twelve"), QStringLiteral("Twelve.ico"),
            [](QWidget *owner) { return new TwelveWindow(owner); }});
}

void LauncherWindow::openGolf()
{
    launch({OpenGame::Golf, GolfWindow::tr("Kovra - Golf"), QStringLiteral("Golf.ico"),
            [](QWidget *owner) { return new GolfWindow(owner); }});
}

void LauncherWindow::openPoker()
{
    launch({OpenGame::Poker, PokerWindow::tr("Kovra - Poker"), QStringLiteral("Poker.ico"),
            [](QWidget *owner) { return new PokerWindow(owner); }});
}

// The game window shows the launcher again itself when it closes.
void LauncherWindow::launch(const Launch &launch)
{
    // While a game window is held, a second click or key does not start another one.
    if (game)
        return;
    game = launch.create(this);
    open = launch.game;
    hide();
    setApplicationTitle(launch.title);
    loadApplicationIcon(DataFile(launch.iconFile));
    // Blocks in the game's own event loop until the game window closes; the launcher stays hidden
    // meanwhile.
    game->exec();
    setApplicationTitle(launcherTitle());
    loadApplicationIcon(DataFile(QStringLiteral("KVR1.ico")));
    // The window is not deleted here: exec has just returned out of it, so deletion waits for the
    // timer.
    releaseTimer->start();
}

// Released from the main event loop, never inside one of the game window's own handlers.
void LauncherWindow::releaseClosedGame()
{
    releaseTimer->stop();
    // deleteLater defers the deletion once more, to the main loop. open goes back to None whether
    // or not a window was held.
    if (game)
        game->deleteLater();
    open = OpenGame::None;
}
