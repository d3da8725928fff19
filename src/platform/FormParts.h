#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>

class QDialog;
class QFrame;
class QLabel;
class QPushButton;
class QWidget;

// Controls as the program's forms place them: by position, sized to their content or given.

// A label whose size follows its text, its top left at `at`. Given a room, a wider text is set
// in a smaller font until it fits the room.
QLabel *labelAt(const QString &text, QPoint at, QWidget *parent, int room = 0);

// The forms were laid out for English. A translation longer than its control is set in a
// smaller font, down to MinimumFontShare of the designed size, so that it still shows whole;
// the control keeps its place and size. `room` is the width the text may take.
inline constexpr double MinimumFontShare = 0.6;
void shrinkToFit(QWidget *control, const QString &text, int room);

// A panel with a raised edge, such as the button strip along the foot of a dialog.
QFrame *raisedPanel(QRect place, QWidget *parent);

// The strip of OK and Cancel along the foot of a dialog: OK is the default button, Cancel (and
// so Esc) rejects the dialog. The caller connects OK.
struct ButtonStrip
{
    QFrame *panel;
    QPushButton *ok;
    QPushButton *cancel;
};

struct ButtonStripPlaces
{
    int height;
    QSize buttonSize;
    QPoint okAt;
    QPoint cancelAt;
};

ButtonStrip okCancelStrip(QDialog *dialog, const ButtonStripPlaces &places);
