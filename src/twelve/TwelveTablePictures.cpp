/*
 * Loads the table's pictures from resources at the density nearest the device pixel ratio,
 * resamples them to the designed size times that ratio when no file matches exactly, and letters
 * the captioned ones in the player's language. Each result is cached by name in made, so a picture
 * is built once per ratio. setRatio empties the cache only when the ratio really changes, and
 * every picture is then rebuilt on its next request.
 */
#include "TwelveTablePictures.h"

#include "Lettering.h"

#include <QCoreApplication>
#include <QPainter>
#include <cmath>

namespace {

// The densities the pictures come in, sparsest first; 1 is the plain file.
constexpr int Densities[] = {1, 2, 4};

QString fileName(const QString &name, int density)
{
    const QString path = QStringLiteral(":/twelve/") + name;
    return density == 1 ? path + QStringLiteral(".png")
                        : path + QStringLiteral("@%1x.png").arg(density);
}

// The words some pictures carry, lettered on them in the player's language as the artwork
// would have drawn them.
struct Caption
{
    const char *picture;
    const char *words;
    bool notice;
    int pixelSize;
    QColor ink;
};

// picture() letters a picture when its name matches an entry here. Notices get gold serif
// lettering, which ignores ink, so the notices leave ink empty. Buttons get embossed sans
// lettering in their ink.
const Caption Captions[] = {
    {"BidAtAllCosts", QT_TRANSLATE_NOOP("TwelveTable", "At all costs"), false, 13,
     QColor(255, 246, 226)},
    {"BidNoMore", QT_TRANSLATE_NOOP("TwelveTable", "No more"), false, 14, QColor(255, 255, 255)},
    {"EndOfRound", QT_TRANSLATE_NOOP("TwelveTable", "End of Round"), true, 40, {}},
    {"GameOver", QT_TRANSLATE_NOOP("TwelveTable", "Game Over"), true, 40, {}},
};

// The notices' lettering: gold with a dark rim, standing on the line above the rule.
constexpr qreal NoticeBaseline = 50;
constexpr qreal NoticeMargin = 17;
const QColor GoldRim(96, 60, 4);
// The buttons' words keep clear of the rounded ends.
constexpr qreal ButtonMargin = 3;

// The image is painted in device pixels with its ratio set to 1. Scaling the painter by ratio lets
// captions use designed coordinates. The result gets the ratio back so it lays out at the designed
// size.
QPixmap lettered(const QPixmap &picture, const Caption &caption, QSize designed, qreal ratio)
{
    QImage image = picture.toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(1);
    QPainter painter(&image);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
    painter.scale(ratio, ratio);
    const QString words = QCoreApplication::translate("TwelveTable", caption.words);
    if (caption.notice) {
        QFont font(QStringLiteral("Liberation Serif"));
        font.setBold(true);
        font.setPixelSize(caption.pixelSize);
        // The font is shrunk, if needed, so the translated words fit inside the notice's width
        // less a margin on each side.
        font = Lettering::fitted(font, words, designed.width() - 2 * NoticeMargin);
        // The shadow's blur grows with the ratio: at ratio 1.5 it is lround(3.0) = 3 device
        // pixels.
        const int blur = int(std::lround(2 * ratio));
        Lettering::paintRaisedWords(painter, words, font, designed.width() / 2.0, NoticeBaseline,
                                    {Lettering::gold(QPointF(0, 18), QPointF(0, NoticeBaseline)),
                                     GoldRim, QPointF(2, 3) * ratio, blur});
    } else {
        QFont font(QStringLiteral("Liberation Sans"));
        font.setBold(true);
        font.setPixelSize(caption.pixelSize);
        // Half-pixel insets keep the words inside the button's outline, with a little more room at
        // the bottom.
        const QRectF box = QRectF(QPointF(), designed).adjusted(0.5, 0.5, -0.5, -1.5);
        font = Lettering::fitted(font, words, box.width() - 2 * ButtonMargin);
        Lettering::paintEmbossed(painter, box, words, font, caption.ink);
    }
    painter.end();
    QPixmap result = QPixmap::fromImage(image);
    result.setDevicePixelRatio(ratio);
    return result;
}
}

void TwelveTablePictures::setRatio(qreal ratio)
{
    // A ratio equal within fuzzy tolerance keeps the cache, so small floating differences never
    // force a rebuild.
    if (qFuzzyCompare(ratio, pixelRatio))
        return;
    pixelRatio = ratio;
    made.clear();
}

QPixmap TwelveTablePictures::picture(const QString &name, QSize designed)
{
    const auto kept = made.constFind(name);
    if (kept != made.cend())
        return *kept;
    QPixmap source;
    int density = 1;
    // Takes the sparsest existing file at least as dense as the ratio, with 0.01 slack, or else
    // the densest that exists. At ratio 1.5 the 1x file is passed over and 2x is chosen. At ratio
    // 5 the loop ends on 4x.
    for (const int available : Densities) {
        QPixmap candidate(fileName(name, available));
        if (candidate.isNull())
            continue;
        source = candidate;
        density = available;
        if (available >= pixelRatio - 0.01)
            break;
    }
    // Resampled only when the chosen density differs from the ratio. A 71x96 design at ratio 1.5
    // becomes lround(106.5) x 144 = 107x144 device pixels.
    if (!source.isNull() && !qFuzzyCompare(qreal(density), pixelRatio)) {
        const QSize device(int(std::lround(designed.width() * pixelRatio)),
                           int(std::lround(designed.height() * pixelRatio)));
        source = source.scaled(device, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    }
    source.setDevicePixelRatio(pixelRatio);
    // Lettering comes after resampling, so the words are drawn at device resolution and never
    // blurred by scaling.
    for (const Caption &caption : Captions)
        if (!source.isNull() && name == QLatin1String(caption.picture))
            source = lettered(source, caption, designed, pixelRatio);
    // A picture with no file is cached too, as a null pixmap.
    made.insert(name, source);
    return source;
}
