/*
 * Draws the lettering effects on the pictures: a triple box blur, soft shadows built from it,
 * raised shapes and words, embossed text and a gold gradient. paintRaisedWords turns text into a
 * path and passes it to paintRaised. paintRaised draws a shadow through paintSoftShadow, then the
 * filled and rimmed shape. paintSoftShadow renders the shape into an image the size of the device
 * and blurs it with blurred. fitted shrinks a pixel-sized font one pixel at a time until the text
 * fits a width.
 */
#include "Lettering.h"

#include <QFontMetricsF>
#include <QPainter>
#include <vector>

namespace Lettering {

QImage blurred(const QImage &source, int radius)
{
    // In premultiplied ARGB the channels can be averaged directly, and the pixels can be reached
    // as QRgb through scanLine.
    QImage image = source.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    if (radius < 1)
        return image;
    const int w = image.width();
    const int h = image.height();
    // One buffer serves both rows and columns, so it is as long as the longer side.
    std::vector<QRgb> line(size_t(qMax(w, h)));
    // Each row or column is copied into line before it is written back, because the running sum
    // still needs the values from before the blur.
    auto pass = [&](int count, int length, auto pixelAt) {
        for (int i = 0; i < count; ++i) {
            for (int j = 0; j < length; ++j)
                line[size_t(j)] = *pixelAt(i, j);
            int sum[4] = {};
            auto add = [&](int j, int sign) {
                // Samples beyond the ends count as zero while the divisor stays the full span, so
                // the edges fade toward transparent.
                if (j < 0 || j >= length)
                    return;
                const QRgb p = line[size_t(j)];
                sum[0] += sign * qAlpha(p);
                sum[1] += sign * qRed(p);
                sum[2] += sign * qGreen(p);
                sum[3] += sign * qBlue(p);
            };
            // The window is primed with samples from -radius to radius-1. Each step adds sample
            // j+radius and, after writing, drops sample j-radius. Example: radius 2 gives a span
            // of 5, and pixel 0 is the sum of samples 0 to 2 divided by 5.
            for (int j = -radius; j < radius; ++j)
                add(j, 1);
            const int span = 2 * radius + 1;
            for (int j = 0; j < length; ++j) {
                add(j + radius, 1);
                *pixelAt(i, j) = qRgba(sum[1] / span, sum[2] / span, sum[3] / span, sum[0] / span);
                add(j - radius, -1);
            }
        }
    };
    // Three rounds, each a horizontal pass and then a vertical pass.
    for (int round = 0; round < 3; ++round) {
        pass(h, w, [&](int y, int x) { return reinterpret_cast<QRgb *>(image.scanLine(y)) + x; });
        pass(w, h, [&](int x, int y) { return reinterpret_cast<QRgb *>(image.scanLine(y)) + x; });
    }
    return image;
}

void paintSoftShadow(QPainter &painter, const QPainterPath &shape, QPointF offset, int blur,
                     int alpha)
{
    const QPaintDevice *device = painter.device();
    // The shape is mapped to device coordinates before it is moved, so the offset is in device
    // pixels whatever the painter's transform.
    const QPainterPath onDevice = painter.transform().map(shape).translated(offset);
    QImage shadow(device->width(), device->height(), QImage::Format_ARGB32_Premultiplied);
    shadow.fill(Qt::transparent);
    {
        QPainter shadowPainter(&shadow);
        shadowPainter.setRenderHint(QPainter::Antialiasing);
        shadowPainter.fillPath(onDevice, QColor(0, 0, 0, alpha));
    }
    painter.save();
    // The shadow image is already in device pixels, so it is drawn with no transform. save and
    // restore give the caller's transform back.
    painter.resetTransform();
    painter.drawImage(0, 0, blurred(shadow, blur));
    painter.restore();
}

void paintRaised(QPainter &painter, const QPainterPath &shape, const QBrush &fill,
                 const QColor &rim, QPointF shadowOffset, int blur)
{
    // The shadow is drawn before the shape so the shape covers it; alpha 145 replaces the default
    // of 110.
    paintSoftShadow(painter, shape, shadowOffset, blur, 145);
    painter.setPen(QPen(rim, 1.2));
    painter.setBrush(fill);
    painter.drawPath(shape);
}

QLinearGradient gold(QPointF from, QPointF to)
{
    QLinearGradient trim(from, to);
    trim.setColorAt(0, QColor(255, 244, 172));
    trim.setColorAt(0.3, QColor(222, 168, 40));
    trim.setColorAt(0.55, QColor(255, 226, 122));
    trim.setColorAt(0.8, QColor(184, 126, 22));
    trim.setColorAt(1, QColor(246, 204, 92));
    return trim;
}

QFont fitted(QFont font, const QString &text, qreal width)
{
    // The font never goes below 6 pixels. A font set in points reports a pixelSize of -1, so it is
    // returned unchanged.
    while (font.pixelSize() > 6 && QFontMetricsF(font).horizontalAdvance(text) > width)
        font.setPixelSize(font.pixelSize() - 1);
    return font;
}

void paintEmbossed(QPainter &painter, const QRectF &box, const QString &text, const QFont &font,
                   const QColor &ink)
{
    const bool darkInk = ink.lightnessF() < 0.5;
    painter.setFont(font);
    // A copy one pixel lower makes the emboss: a light edge under dark ink (lightness below 0.5),
    // a dark edge otherwise. The ink is then drawn over it.
    painter.setPen(darkInk ? QColor(255, 255, 255, 110) : QColor(0, 0, 0, 150));
    painter.drawText(box.translated(0, 1), Qt::AlignCenter, text);
    painter.setPen(ink);
    painter.drawText(box, Qt::AlignCenter, text);
}

void paintRaisedWords(QPainter &painter, const QString &text, const QFont &font, qreal centreX,
                      qreal baseline, const RaisedStyle &style)
{
    const qreal width = QFontMetricsF(font).horizontalAdvance(text);
    QPainterPath words;
    // addText starts the text at the given point on the baseline, so the start is moved left by
    // half the advance to centre the words on centreX.
    words.addText(QPointF(centreX - width / 2, baseline), font, text);
    paintRaised(painter, words, style.fill, style.rim, style.shadowOffset, style.blur);
}

}
