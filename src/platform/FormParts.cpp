/*
 * Builds the controls of the hand-placed forms: labels placed by their top left, raised panels and
 * a dialog's OK and Cancel strip. labelAt asks shrinkToFit to narrow a label's font to the room it
 * is given, then sizes the label to its text. On its first fit, shrinkToFit stores the control's
 * designed font as a property, and every later fit starts from that font. okCancelStrip places its
 * panel from the dialog's current size, so the dialog must have its final size before the call.
 */
#include "FormParts.h"

#include <QCoreApplication>
#include <QDialog>
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <algorithm>

QLabel *labelAt(const QString &text, QPoint at, QWidget *parent, int room)
{
    auto *label = new QLabel(text, parent);
    label->move(at);
    if (room > 0)
        shrinkToFit(label, text, room - label->margin() * 2);
    // Sizing comes after the font is set, so a shrunk font gives a narrower label.
    label->adjustSize();
    return label;
}

void shrinkToFit(QWidget *control, const QString &text, int room)
{
    // Each text is fitted from the designed font, however small the last one made it.
    static const char *const DesignedFont = "designedFont";
    // The first call stores the control's font and later calls read it back. A shorter text after
    // a long one therefore gets the full size again.
    if (!control->property(DesignedFont).isValid())
        control->setProperty(DesignedFont, control->font());
    QFont font = control->property(DesignedFont).value<QFont>();
    // A font set in pixels shrinks a whole pixel at a time; one set in points shrinks half a point
    // at a time.
    const bool inPixels = font.pixelSize() > 0;
    const qreal designed = inPixels ? font.pixelSize() : font.pointSizeF();
    // Text with several lines is as wide as its widest line.
    const auto widest = [&text](const QFont &shown) {
        const QFontMetrics metrics(shown);
        int width = 0;
        for (const QString &line : text.split(u'\n'))
            width = std::max(width, metrics.horizontalAdvance(line));
        return width;
    };
    // Example: a 10 pt font whose text is too wide steps down through 9.5, 9 and so on to 6 pt,
    // which is 0.6 of 10. It stops there even if the text is still too wide.
    for (qreal size = designed; widest(font) > room && size > designed * MinimumFontShare;) {
        size = std::max(designed * MinimumFontShare, size - (inPixels ? 1 : 0.5));
        if (inPixels)
            font.setPixelSize(int(size));
        else
            font.setPointSizeF(size);
    }
    control->setFont(font);
}

QFrame *raisedPanel(QRect place, QWidget *parent)
{
    auto *frame = new QFrame(parent);
    frame->setFrameStyle(QFrame::Panel | QFrame::Raised);
    frame->setGeometry(place);
    return frame;
}

ButtonStrip okCancelStrip(QDialog *dialog, const ButtonStripPlaces &places)
{
    const QSize client = dialog->size();
    QFrame *panel
        = raisedPanel({0, client.height() - places.height, client.width(), places.height}, dialog);
    auto *ok = new QPushButton(QCoreApplication::translate("FormParts", "OK"), panel);
    auto *cancel = new QPushButton(QCoreApplication::translate("FormParts", "Cancel"), panel);
    ok->setGeometry(QRect(places.okAt, places.buttonSize));
    cancel->setGeometry(QRect(places.cancelAt, places.buttonSize));
    ok->setDefault(true);
    // Only Cancel is connected here; OK's clicked signal is left to the caller.
    QObject::connect(cancel, &QPushButton::clicked, dialog, &QDialog::reject);
    return {panel, ok, cancel};
}
