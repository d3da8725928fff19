// The Poker window's controls: the table with its pictures, labels and buttons, the cards and
// their discard marks, and the game-over panel, each placed as designed and scaled with the
// table.

#include "PokerWindow.h"

#include "CardName.h"
#include "FocusFrame.h"
#include "FormParts.h"
#include "HintFrame.h"
#include "Lettering.h"
#include "Picture.h"
#include "PokerKeys.h"
#include "PokerTableLayout.h"
#include "PressButton.h"
#include "StatsTable.h"

#include <QEvent>
#include <QFrame>
#include <QLabel>
#include <QPainter>
#include <algorithm>

namespace Layout = PokerTableLayout;

namespace {

// Builds the font from a pixel size rather than a point size, so text keeps the same size in
// designed pixels whatever the screen's dots per inch.
QFont pixelFont(const QString &family, int pixels, bool bold)
{
    QFont font(family);
    font.setPixelSize(pixels);
    font.setBold(bold);
    return font;
}

// Disabled controls keep the style's grey, so a finished game shows its buttons as dead.
void setTextColour(QWidget *widget, const QColor &colour)
{
    QPalette palette = widget->palette();
    // Both WindowText and ButtonText are set, so the same call colours a label or a button; the
    // Disabled group is left as it was.
    for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
        palette.setColor(group, QPalette::WindowText, colour);
        palette.setColor(group, QPalette::ButtonText, colour);
    }
    widget->setPalette(palette);
}

// The picture scaled to cover the size without distortion, centred, what overhangs cut off.
QPixmap coverPicture(const QPixmap &source, QSize size, qreal pixelRatio)
{
    // A null picture, or one already at the wanted size on a ratio of 1, is returned as it is.
    if (source.isNull() || (size == source.size() && qFuzzyCompare(pixelRatio, 1)))
        return source;
    // The pixmap holds size times ratio device pixels but reports the logical size, so it stays
    // sharp on high-density screens.
    QPixmap covered(size * pixelRatio);
    covered.setDevicePixelRatio(pixelRatio);
    QPainter painter(&covered);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    // For example, an 800x600 picture covering 400x400 is drawn 533.3x400 at x = (400 - 533.3) / 2
    // = -66.7, so about 67 pixels are cut off each side.
    const QSizeF shown = QSizeF(source.size()).scaled(QSizeF(size), Qt::KeepAspectRatioByExpanding);
    painter.drawPixmap(
        QRectF(QPointF((size.width() - shown.width()) / 2, (size.height() - shown.height()) / 2),
               shown),
        source, QRectF(source.rect()));
    return covered;
}
}

void PokerWindow::createTable()
{
    // The window font comes first: the caption font and the button and result fonts below are all
    // built from font().
    setFont(pixelFont(QStringLiteral("MS Sans Serif"), Layout::WindowFontPixels, false));
    // The table cannot be made smaller than its designed client size.
    table->setMinimumSize(Layout::ClientSize);
    table->setAutoFillBackground(true);
    QPalette palette = table->palette();
    palette.setColor(QPalette::Window, Layout::PlainTable);
    table->setPalette(palette);
    // Lets this window's eventFilter see the table's own events.
    table->installEventFilter(this);

    background->setGeometry(QRect(QPoint(0, 0), Layout::ClientSize));
    // The unscaled picture is kept so that every rescale covers the table from the original, not
    // from an already scaled copy.
    backgroundSource = QPixmap(QStringLiteral(":/poker/Background.jpg"));
    background->setPixmap(backgroundSource);
    // Presses fall through to the table, which treats them all alike.
    background->setAttribute(Qt::WA_TransparentForMouseEvents);

    QFont captionFont = font();
    captionFont.setBold(true);
    scoreCaption->setFont(captionFont);
    setTextColour(scoreCaption, Layout::Navy);
    // The caption is sized to its own text first, so its placed rectangle is as wide as the words.
    scoreCaption->adjustSize();
    parts.place(scoreCaption, QRect(Layout::ScoreCaptionPlace, scoreCaption->size()));

    scoreLabel->setFont(pixelFont(QStringLiteral("Arial"), Layout::ScoreFontPixels, true));
    setTextColour(scoreLabel, Layout::Navy);
    scoreLabel->setAlignment(Qt::AlignCenter);
    parts.place(scoreLabel, Layout::ScoreRect);

    const struct
    {
        PressButton *button;
        QRect place;
        QColor colour;
    } buttons[]{{invertButton, Layout::InvertRect, Layout::Green},
                {okButton, Layout::OkRect, Layout::Maroon}};
    for (const auto &button : buttons) {
        button.button->setFont(pixelFont(font().family(), Layout::ButtonFontPixels, true));
        setTextColour(button.button, button.colour);
        parts.place(button.button, button.place);
    }
    // The Invert button follows the cards' rule: a left press inverts the marks, any other button
    // acts as Ok.
    connect(invertButton, &PressButton::pressedWith, this, [this](Qt::MouseButton button) {
        if (button == Qt::LeftButton)
            Invert();
        else
            Proceed();
    });
    // pressedWith carries the mouse button; Proceed takes none, so Qt drops the argument and every
    // button proceeds.
    connect(okButton, &PressButton::pressedWith, this, &PokerWindow::Proceed);

    parts.place(resultPanel, Layout::ResultRect);
    resultPanel->setFrameStyle(QFrame::Panel | QFrame::Raised);
    // This is the bevel at scale 1; rescale sets it again for the current scale.
    resultPanel->setLineWidth(Layout::ResultBevel);
    resultPanel->setAutoFillBackground(true);
    QPalette result = resultPanel->palette();
    result.setColor(QPalette::Window, Layout::ResultBackground);
    result.setColor(QPalette::WindowText, Layout::Yellow);
    resultPanel->setPalette(result);
    resultPanel->setFont(pixelFont(font().family(), Layout::ResultFontPixels, true));
    resultPanel->setAlignment(Qt::AlignCenter);
    resultPanel->hide();
}

void PokerWindow::createCards()
{
    // Each card id gets its own picture, so a card is shown by moving its picture. The lambda
    // captures the id, so a press reports the card, not its position.
    for (int card = 0; card < DeckSize; ++card) {
        auto *picture = new Picture(table);
        parts.placeWhole(picture, QRect(QPoint(), Layout::CardSize));
        // The face is set as a source from cardArt, so rescale can swap in faces drawn for a new
        // ratio.
        picture->setPixmapSource(cardArt.faces().source(card));
        picture->setTag(card);
        picture->setAccessibleName(cardName(card));
        picture->hide();
        connect(picture, &Picture::pressed, this,
                [this, card](Qt::MouseButton button) { cardPressed(card, button); });
        cardPictures[card] = picture;
    }
    // The cross is loaded once and the same pixmap is given to all five marks.
    const QPixmap cross(QStringLiteral(":/poker/Discard.png"));
    for (int position = 0; position < CardsInHand; ++position) {
        auto *mark = new Picture(table);
        parts.placeWhole(mark, QRect(QPoint(), Layout::CardSize));
        mark->setPixmap(cross);
        mark->setTag(position + 1);
        mark->setAccessibleName(tr("Discard mark on card %1").arg(position + 1));
        mark->hide();
        connect(mark, &Picture::pressed, this,
                [this, position](Qt::MouseButton button) { markPressed(position, button); });
        DiscardMarks[position] = mark;
    }
    statsTable = std::make_unique<StatsTable>(table, parts);
    for (int position = 0; position < CardsInHand; ++position) {
        auto *label = new QLabel(tr("Hold"), table);
        QFont small = label->font();
        small.setPointSize(Layout::SmallFontPoints);
        label->setFont(small);
        setTextColour(label, Layout::HoldLabelColour);
        label->setAlignment(Qt::AlignCenter);
        // Each label sits under its card's column, HoldLabelRise above the bottom of the client
        // area and as wide as a card.
        parts.place(label,
                    QRect(Layout::CardLeft(position),
                          Layout::ClientSize.height() - Layout::HoldLabelRise,
                          Layout::CardSize.width(), Layout::SmallLabelHeight));
        HoldLabels[position] = label;
    }
}

// The panel's stone, lettered "Game Over" in the player's language as the artwork would have.
QPixmap PokerWindow::letteredGameOver()
{
    // The JPEG is converted to a premultiplied ARGB image so QPainter can draw antialiased
    // lettering straight into it.
    QImage stone = QImage(QStringLiteral(":/poker/GameOver.jpg"))
                       .convertToFormat(QImage::Format_ARGB32_Premultiplied);
    QPainter painter(&stone);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
    const QString words = tr("Game Over");
    QFont font(QStringLiteral("Liberation Serif"));
    font.setBold(true);
    font.setPixelSize(52);
    constexpr qreal Margin = 12;
    // The font starts at 52 pixels and is shrunk until the words fit the stone's width less a
    // 12-pixel margin on each side.
    font = Lettering::fitted(font, words, stone.width() - 2 * Margin);
    QLinearGradient brown(0, 14, 0, 56);
    brown.setColorAt(0, QColor(168, 100, 44));
    brown.setColorAt(0.5, QColor(122, 62, 22));
    brown.setColorAt(1, QColor(84, 40, 12));
    Lettering::paintRaisedWords(painter, words, font, stone.width() / 2.0, 54,
                                {brown, QColor(60, 28, 8), QPointF(2, 3), 2});
    // The painter is ended before the image is converted, so every stroke is in the pixmap.
    painter.end();
    return QPixmap::fromImage(stone);
}

void PokerWindow::createGameOverPanel()
{
    parts.place(gameOverPanel, Layout::GameOverRect);
    gameOverPanel->setFrameStyle(QFrame::Box | QFrame::Plain);
    parts.place(gameOverPicture, Layout::GameOverPictureRect);
    gameOverPicture->setPixmap(letteredGameOver());
    gameOverPanel->setAccessibleName(tr("Game over"));
    parts.place(newGameButton, QRect(Layout::NewGameButtonPlace, Layout::GameOverButtonSize));
    parts.place(exitButton, QRect(Layout::ExitButtonPlace, Layout::GameOverButtonSize));
    // Enter starts a new game; the Exit button does not take the default role when it gets the
    // focus.
    newGameButton->setDefault(true);
    exitButton->setAutoDefault(false);
    connect(newGameButton, &QPushButton::clicked, this, &PokerWindow::NewGame);
    connect(exitButton, &QPushButton::clicked, this, &QWidget::close);
    gameOverPanel->hide();
}

// A translation longer than its designed place is set smaller, before the fonts are kept.
void PokerWindow::fitTranslations()
{
    constexpr int Bevel = 8;
    // Each button's text must fit its designed width less 8 pixels.
    shrinkToFit(invertButton, invertButton->text(), Layout::InvertRect.width() - Bevel);
    shrinkToFit(okButton, okButton->text(), Layout::OkRect.width() - Bevel);
    for (QPushButton *button : {newGameButton, exitButton})
        shrinkToFit(button, button->text(), Layout::GameOverButtonSize.width() - Bevel);
    // A hold label reads "Hold" or "Discard" in turn: it fits the longer.
    const QString hold = tr("Hold");
    const QString discard = tr("Discard");
    for (QLabel *label : HoldLabels)
        shrinkToFit(label, hold.size() > discard.size() ? hold : discard, Layout::CardSize.width());
    statsTable->fitTranslations();
}

// Every text of the table keeps the font it was given as designed, and grows with the table.
void PokerWindow::keepFonts()
{
    // findChildren searches recursively, so the labels and buttons inside the game-over panel and
    // the statistics table are kept as well.
    for (QLabel *label : table->findChildren<QLabel *>())
        parts.keepFont(label);
    for (QPushButton *button : table->findChildren<QPushButton *>())
        parts.keepFont(button);
}

void PokerWindow::rescale()
{
    // A hint's frames go when their cards move; they come back round the same cards.
    QList<QWidget *> hinted;
    for (HintFrame *frame : hintFrames)
        hinted << frame->picture();
    // parts.rescale reports whether anything was placed anew, which decides the early return
    // below.
    const bool moved = parts.rescale(TableScale::fitting(table->size(), Layout::ClientSize));
    const qreal scale = parts.scale().factor();
    // Device pixels per designed pixel: a scale of 1.5 on a 2x screen gives 3.
    const qreal ratio = scale * devicePixelRatioF();
    // Nothing moved, the cards are drawn for this ratio and the background already fills the
    // table, so there is nothing to redraw.
    if (!moved && qFuzzyCompare(ratio, cardArt.ratio()) && background->size() == table->size())
        return;
    background->setGeometry(table->rect());
    background->setPixmap(coverPicture(backgroundSource, table->size(), devicePixelRatioF()));
    // The bevel scales with the table but never drops below one pixel: a scale that rounds it to 0
    // still gives 1.
    resultPanel->setLineWidth(std::max(1, qRound(Layout::ResultBevel * scale)));
    for (int position = 0; position < CardsInHand; ++position) {
        hintFrames[position]->setScale(scale);
        if (hinted[position])
            hintFrames[position]->mark(hinted[position]);
    }
    keys->frame()->setScale(scale);
    // Moving alone does not redraw the faces; only a new device-pixel ratio does.
    if (qFuzzyCompare(ratio, cardArt.ratio()))
        return;
    // The new ratio is set before the sources are read, so faces() gives pictures drawn for it.
    cardArt.setRatio(ratio);
    for (int card = 0; card < DeckSize; ++card)
        cardPictures[card]->setPixmapSource(cardArt.faces().source(card));
}
