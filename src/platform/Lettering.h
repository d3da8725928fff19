#pragma once

#include <QBrush>
#include <QColor>
#include <QFont>
#include <QImage>
#include <QLinearGradient>
#include <QPainterPath>
#include <QPointF>
#include <QRectF>
#include <QString>

class QPainter;

// Lettering on the table's pictures. The artwork tool draws the pictures without their words,
// and the program letters them at run time in the player's language with these same strokes.
namespace Lettering {

// A separable box blur run three times, close to a gaussian.
QImage blurred(const QImage &image, int radius);

// A blurred shadow of `shape` (in the painter's coordinates) cast `offset` device pixels away.
void paintSoftShadow(QPainter &painter, const QPainterPath &shape, QPointF offset, int blur,
                     int alpha = 110);

// A shape standing off its background: a soft shadow `blur` device pixels wide, a shaded fill
// and a dark rim.
void paintRaised(QPainter &painter, const QPainterPath &shape, const QBrush &fill,
                 const QColor &rim, QPointF shadowOffset, int blur = 2);

// Polished gold from `from` to `to`, the trim of the table's boards and notices.
QLinearGradient gold(QPointF from, QPointF to);

// The font made smaller, a pixel at a time, until `text` is no wider than `width`: a longer
// translation still fits its picture.
QFont fitted(QFont font, const QString &text, qreal width);

// Words centred in `box` with a one-pixel emboss: a light edge under dark ink, a dark one
// under light ink.
void paintEmbossed(QPainter &painter, const QRectF &box, const QString &text, const QFont &font,
                   const QColor &ink);

// Raised words centred on `centreX`, standing on `baseline`.
struct RaisedStyle
{
    QBrush fill;
    QColor rim;
    QPointF shadowOffset;
    int blur;
};
void paintRaisedWords(QPainter &painter, const QString &text, const QFont &font, qreal centreX,
                      qreal baseline, const RaisedStyle &style);

}
