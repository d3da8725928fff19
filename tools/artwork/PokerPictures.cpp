/*
 * Paints three pictures: a misty forest background, a marble "Game Over" slab and a red discard
 * cross. The forest is built in layers in a fixed order: sky, light shafts, then each tree row
 * from far to near. Each row is drawn on its own blurred layer and then covered by a fog bank, so
 * nearer rows hide farther ones. Haze, a dark floor and a vignette follow, and grain is added to
 * the pixels only after the painter has ended. Fixed seeds give each layer its own noise and
 * random stream.
 */
#include "PokerPictures.h"

#include "Noise.h"
#include "Painting.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPathStroker>
#include <QRadialGradient>
#include <cmath>
#include <numbers>

namespace PokerPictures {

namespace {

// This one colour tints the far trees, the fog banks, the wisps and the haze, so they all blend
// into the same mist.
const QColor Fog(214, 220, 218);

// One ridge of fir trees across the valley, from the farthest (depth 0) to the nearest (1).
// The near ridges stay low, so the fog above keeps dark text on the right easy to read.
struct TreeRow
{
    qreal ground; // mean height of the ridge line
    qreal hills; // how far the ridge rises and falls
    qreal height; // typical tree height
    qreal spacing; // typical distance between trees
    // Depth moves the tree colour from fog toward dark green and thins the fog bank in front of
    // the row; blur is the radius handed to Painting::blurred.
    qreal depth;
    int blur;
};

// The rows are listed far to near, and mistyForest paints them in this order. Only the first four
// have depth below 0.6, so only they get wisps.
const TreeRow TreeRows[] = {
    {170, 14, 46, 7, 0.1, 2},    {200, 18, 60, 9, 0.22, 2},   {240, 22, 80, 13, 0.38, 1},
    {292, 20, 108, 18, 0.58, 1}, {372, 16, 150, 28, 0.86, 0},
};

// Builds one closed outline: the tip, the left branch tips going down, a narrow trunk foot, then
// the right tips going back up.
QPainterPath firTree(QPointF base, qreal height, Rng &rng)
{
    const int tiers = 16 + rng.below(6);
    const qreal width = height * (0.34 + 0.1 * rng.uniform());
    const QPointF top(base.x() + rng.signedUnit() * height * 0.02, base.y() - height);
    // Each tier is a drooping branch tip and the notch above the next one, on both sides.
    QPolygonF left;
    QPolygonF right;
    for (int i = 1; i <= tiers; ++i) {
        // The jitter moves share by up to ±0.4/tiers, so it can leave 0..1. With 16 tiers and i =
        // 16, share can reach 1.025. The y below is clamped, but the reach uses the unclamped
        // value.
        const qreal share = (i + 0.4 * rng.signedUnit()) / tiers;
        // The factor 0.94 leaves the lowest 6% of the height as a bare trunk above the base.
        const qreal y = top.y() + height * 0.94 * std::pow(qBound(0.0, share, 1.0), 0.95);
        const qreal droop = height * 0.025;
        const qreal leftReach = width * 0.5 * share * (0.65 + 0.5 * rng.uniform());
        const qreal rightReach = width * 0.5 * share * (0.65 + 0.5 * rng.uniform());
        left << QPointF(top.x() - leftReach, y + droop) << QPointF(top.x() - leftReach * 0.3, y);
        right << QPointF(top.x() + rightReach, y + droop) << QPointF(top.x() + rightReach * 0.3, y);
    }
    QPolygonF outline;
    outline << top;
    for (const QPointF &p : left)
        outline << p;
    outline << QPointF(base.x() - width * 0.04, base.y())
            << QPointF(base.x() + width * 0.04, base.y());
    // The right side is walked in reverse so the polygon goes round the tree without crossing
    // itself.
    for (auto it = right.crbegin(); it != right.crend(); ++it)
        outline << *it;
    QPainterPath path;
    path.addPolygon(outline);
    path.closeSubpath();
    return path;
}

// A row of trees on its own layer, blurred by distance, then sunk in a bank of fog.
void paintTreeRow(QPainter &painter, const TreeRow &row, quint64 seed)
{
    const QSize size = BackgroundSize;
    QImage layer(size, QImage::Format_ARGB32_Premultiplied);
    layer.fill(Qt::transparent);
    {
        QPainter p(&layer);
        p.setRenderHint(QPainter::Antialiasing);
        Rng rng(seed);
        const QColor tree = Painting::mix(Fog.darker(112), QColor(22, 36, 32), row.depth);
        const TileNoise ridge(64, seed + 1);
        // The ridge samples noise along one line at 0.5, with one noise unit for every 90 pixels
        // of x.
        auto groundAt = [&](qreal x) { return row.ground + row.hills * ridge.at(x / 90.0, 0.5); };
        QPolygonF land;
        land << QPointF(0, size.height());
        for (int x = 0; x <= size.width(); x += 4)
            land << QPointF(x, groundAt(x));
        land << QPointF(size.width(), size.height());
        p.setPen(Qt::NoPen);
        p.setBrush(tree);
        p.drawPolygon(land);
        // Trees start 20 px before the left edge and run 20 px past the right edge, so edge trees
        // show partly. The step varies between 0.5 and 1.5 times the row spacing. Each tree foot
        // sits 4 px below the ridge so it sinks into the land.
        for (qreal x = -20; x < size.width() + 20; x += row.spacing * (0.5 + rng.uniform())) {
            const qreal height = row.height * (0.6 + 0.6 * rng.uniform());
            p.drawPath(firTree(QPointF(x, groundAt(x) + 4), height, rng));
        }
    }
    // Land and trees are blurred together as one layer. The fog bank below is painted sharp on top
    // of it.
    painter.drawImage(0, 0, Painting::blurred(layer, row.blur));

    // Thickest along the foot of the trees, thinning out above them and below.
    const qreal bottom = row.ground + row.hills + 20;
    const qreal top = row.ground - row.height * 1.1;
    QLinearGradient bank(0, bottom, 0, top);
    QColor thick = Fog;
    thick.setAlphaF(0.55 * (1.0 - row.depth * 0.5));
    QColor thin = Fog;
    thin.setAlphaF(0);
    bank.setColorAt(0, thin);
    // The dense stop sits at the ridge's mean height. For the first row, bottom = 204 and top =
    // 119.4, so the stop is at (204−170)/84.6 ≈ 0.40. Its alpha is 0.55·(1−0.05) ≈ 0.52.
    bank.setColorAt((bottom - row.ground) / (bottom - top), thick);
    bank.setColorAt(1, thin);
    // Above `top` the gradient pads with its transparent end, so filling from y = 0 adds no fog
    // there.
    painter.fillRect(QRectF(0, 0, size.width(), row.ground + row.hills + 20), bank);
}

// Drifting wisps: blurred noise, brighter where it is denser.
void paintWisps(QPainter &painter, qreal top, qreal bottom, quint64 seed, qreal strength)
{
    const FractalNoise noise(3, 4, seed);
    QImage wisps(BackgroundSize, QImage::Format_ARGB32_Premultiplied);
    wisps.fill(Qt::transparent);
    for (int y = int(top); y < int(bottom); ++y) {
        // The band is 0 at the top and bottom of the strip and 1 in its middle, so the wisps fade
        // out at both edges.
        const qreal band = std::sin(std::numbers::pi * (y - top) / (bottom - top));
        for (int x = 0; x < wisps.width(); ++x) {
            // Dividing x by 900 and y by 260 stretches the noise sideways into long streaks.
            const qreal n = noise.at(x / 900.0, y / 260.0);
            const int alpha
                = qBound(0, int(255 * strength * band * qMax(0.0, n + 0.15) * 1.6), 255);
            // The pixel colour is premultiplied because the image format stores premultiplied
            // alpha.
            wisps.setPixel(x, y, qPremultiply(qRgba(Fog.red(), Fog.green(), Fog.blue(), alpha)));
        }
    }
    painter.drawImage(0, 0, wisps);
}

// Soft shafts of light falling through the fog from the upper left.
void paintLightRays(QPainter &painter)
{
    QImage rays(BackgroundSize, QImage::Format_ARGB32_Premultiplied);
    rays.fill(Qt::transparent);
    {
        QPainter p(&rays);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(Qt::NoPen);
        QLinearGradient light(0, 0, 0, 380);
        light.setColorAt(0, QColor(255, 250, 225, 70));
        light.setColorAt(1, QColor(255, 250, 225, 0));
        p.setBrush(light);
        const struct
        {
            qreal left;
            qreal width;
        } shafts[] = {{110, 22}, {170, 40}, {250, 16}, {300, 34}};
        for (const auto &shaft : shafts) {
            QPolygonF ray;
            // Each shaft leans right and widens as it falls. For {110, 22}, the top runs from 110
            // to 132 at y −10, and the bottom from 230 to 316 at y 400.
            ray << QPointF(shaft.left, -10) << QPointF(shaft.left + shaft.width, -10)
                << QPointF(shaft.left + shaft.width * 3 + 140, 400)
                << QPointF(shaft.left + 120, 400);
            p.drawPolygon(ray);
        }
    }
    painter.drawImage(0, 0, Painting::blurred(rays, 7));
}

// Writes scanlines directly, so the image must not be in use by an active painter. The same offset
// is added to all three channels, which shifts brightness without changing hue.
void paintGrain(QImage &image, quint64 seed)
{
    Rng rng(seed);
    for (int y = 0; y < image.height(); ++y) {
        QRgb *line = reinterpret_cast<QRgb *>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            const int d = int(rng.signedUnit() * 5);
            line[x] = qRgb(qBound(0, qRed(line[x]) + d, 255), qBound(0, qGreen(line[x]) + d, 255),
                           qBound(0, qBlue(line[x]) + d, 255));
        }
    }
}

}

QImage mistyForest()
{
    QImage image(BackgroundSize, QImage::Format_RGB32);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    QLinearGradient sky(0, 0, 0, BackgroundSize.height());
    sky.setColorAt(0, QColor(186, 198, 204));
    sky.setColorAt(0.45, QColor(226, 230, 226));
    sky.setColorAt(1, QColor(200, 206, 200));
    painter.fillRect(image.rect(), sky);
    paintLightRays(painter);
    // The seed goes up after every row and every wisp layer, so no two calls here share a seed.
    quint64 seed = 101;
    for (const TreeRow &row : TreeRows) {
        paintTreeRow(painter, row, seed++);
        if (row.depth < 0.6)
            paintWisps(painter, row.ground - row.height * 0.6, row.ground + 20, seed++, 0.45);
    }
    // A veil of haze behind the statistics table at the upper left keeps its text readable.
    QRadialGradient haze(QPointF(190, 120), 250);
    QColor veil = Fog;
    veil.setAlphaF(0.45);
    haze.setColorAt(0, veil);
    haze.setColorAt(0.6, veil);
    veil.setAlphaF(0);
    haze.setColorAt(1, veil);
    painter.fillRect(image.rect(), haze);
    // Dark moss and needles underfoot, so cards laid along the bottom stand out.
    QLinearGradient floor(0, 300, 0, BackgroundSize.height());
    floor.setColorAt(0, QColor(28, 40, 32, 0));
    floor.setColorAt(1, QColor(16, 24, 18, 230));
    painter.fillRect(image.rect(), floor);
    Painting::paintVignette(painter, image.rect(), 90);
    painter.end();
    // Runs after painter.end() because it writes the pixels directly.
    paintGrain(image, 977);
    return image;
}

// Veined marble, computed per pixel. Turbulence bends diagonal stripes, and a second noise clouds
// the stone.
QImage gameOver()
{
    QImage image(GameOverSize, QImage::Format_RGB32);
    const FractalNoise turbulence(2, 5, 55);
    const FractalNoise cloudiness(3, 4, 56);
    const QColor stone(238, 231, 216);
    const QColor vein(132, 122, 108);
    auto streak = [](qreal phase, qreal sharpness) {
        // This is 1 where the phase is a whole number and 0 at half-way points. For example, phase
        // 0.5 gives sin = 1, so the result is 0. A higher sharpness narrows the veins: 2.5 gives
        // broad veins, 60 gives hairlines.
        return std::pow(1.0 - std::abs(std::sin(phase * std::numbers::pi)), sharpness);
    };
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const qreal u = x / 327.0;
            const qreal v = y / 327.0;
            const qreal t = turbulence.at(u, v);
            const qreal broad = streak(u * 2.5 + v * 4.0 + t * 1.4, 2.5);
            const qreal fine = streak(u * 3.1 + v * 2.2 + t * 2.6 + 0.3, 60.0);
            const qreal cloud = 0.5 + 0.5 * cloudiness.at(u, v);
            QColor c = Painting::mix(stone, stone.darker(118), cloud * 0.6);
            // Broad veins pull the colour at most 22% toward the vein colour, and fine veins at
            // most 45%.
            c = Painting::mix(c, vein, broad * 0.22 + fine * 0.45);
            image.setPixelColor(x, y, c);
        }
    }
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    // A bevelled edge, lit from the top left.
    const QRectF frame = QRectF(image.rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    painter.setPen(QPen(QColor(255, 255, 255, 170), 2));
    painter.drawPolyline(QPolygonF() << frame.bottomLeft() << frame.topLeft() << frame.topRight());
    painter.setPen(QPen(QColor(90, 70, 50, 170), 2));
    painter.drawPolyline(QPolygonF()
                         << frame.topRight() << frame.bottomRight() << frame.bottomLeft());
    // "Game Over" is lettered by the program, in the player's language.
    return image;
}

QImage discardMark()
{
    QImage image(DiscardSize, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    QPainterPath cross;
    const qreal margin = 10;
    // The extra 12 px vertical inset makes the bars flatter than the square's diagonals.
    cross.moveTo(margin, margin + 12);
    cross.lineTo(DiscardSize.width() - margin, DiscardSize.height() - margin - 12);
    cross.moveTo(DiscardSize.width() - margin, margin + 12);
    cross.lineTo(margin, DiscardSize.height() - margin - 12);
    QPainterPathStroker stroker;
    stroker.setWidth(11);
    stroker.setCapStyle(Qt::RoundCap);
    // Simplifying merges the two crossing strokes into one outline, so the raised edge does not
    // show where they overlap.
    const QPainterPath bar = stroker.createStroke(cross).simplified();
    QLinearGradient red(0, 0, DiscardSize.width(), DiscardSize.height());
    red.setColorAt(0, QColor(236, 40, 36));
    red.setColorAt(1, QColor(170, 10, 14));
    Painting::paintRaised(painter, bar, red, QColor(110, 0, 0), QPointF(1.5, 2));
    return image;
}

}
