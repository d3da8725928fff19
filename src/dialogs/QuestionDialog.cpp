/*
 * Implements the single question dialog: one message label above a panel of three buttons. Each
 * ask method sets the captions, answer letters and places of the buttons, then showModal runs
 * exec. Before every showing, prepare sizes the dialog to the message through FitMessage. press
 * records the pressed button's letter from answers; OK accepts and every other button rejects.
 * After exec, the methods that moved or hid buttons put them back, but the OK button keeps its
 * last position. The free functions forward to the one instance.
 */
#include "QuestionDialog.h"

#include "Application.h"
#include "FitMessage.h"
#include "WindowCentre.h"
#include "WindowFrame.h"

#include <QFontMetrics>
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <algorithm>

QuestionDialog *questionDialog = nullptr;

namespace {

constexpr QSize DesignClientSize{306, 162};
constexpr int PanelHeight = 43;
constexpr int ButtonTop = 9;
constexpr int ButtonHeight = 24;
constexpr int LeftSlot = 21;
constexpr int MiddleSlot = 114;
constexpr int RightSlot = 208;
constexpr int ButtonGap = 12;
}

QuestionDialog::QuestionDialog(QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
    , messageLabel(new QLabel(this))
    , buttonPanel(new QFrame(this))
    , cancelButton(new QPushButton(buttonPanel))
    , okButton(new QPushButton(buttonPanel))
    , noButton(new QPushButton(buttonPanel))
{
    label(cancelButton, tr("Cancel"), 'C');
    label(okButton, tr("Ok"), 'O');
    label(noButton, tr("No"), 'N');
    setWindowTitle(applicationTitle());
    setModal(true);

    QFont messageFont(QStringLiteral("Times New Roman"));
    messageFont.setPixelSize(18);
    messageLabel->setFont(messageFont);
    messageLabel->setAlignment(Qt::AlignCenter);
    messageLabel->setWordWrap(true);

    cancelButton->setGeometry(RightSlot, ButtonTop, 82, ButtonHeight);
    // Design places: OK in the left slot at 21, No in the middle at 114, Cancel on the right at
    // 208.
    okButton->setGeometry(LeftSlot, ButtonTop, 81, ButtonHeight);
    noButton->setGeometry(MiddleSlot, ButtonTop, 82, ButtonHeight);
    noButton->hide();
    okButton->setDefault(true);
    // Tab runs Cancel, OK, No.
    setTabOrder(cancelButton, okButton);
    setTabOrder(okButton, noButton);
    for (QPushButton *button : {cancelButton, okButton, noButton})
        connect(button, &QPushButton::clicked, this, [this, button] { press(button); });

    // resizeTo takes the outer size, so the design client size has the frame added here and taken
    // off again there.
    resizeTo(DesignClientSize + DialogFrame);
}

void QuestionDialog::label(QPushButton *button, const QString &caption, char answer)
{
    button->setText(caption);
    // Caption and letter are always set together, so a button's answer cannot lag behind its text.
    answers[button] = answer;
}

void QuestionDialog::press(QPushButton *button)
{
    lastAnswer = answers.value(button);
    if (button == okButton)
        accept();
    else
        QDialog::reject();
}

// Esc and a close by the system answer as the right-hand button would.
void QuestionDialog::reject()
{
    // With Cancel hidden, as for a plain notice, the dialog closes without recording a new answer.
    if (!cancelButton->isHidden())
        press(cancelButton);
    else
        QDialog::reject();
}

void QuestionDialog::resizeTo(QSize outer)
{
    outerSize = outer;
    // The label takes everything above the bottom 43 px button panel.
    const QSize client = outer - DialogFrame;
    setFixedSize(client);
    buttonPanel->setGeometry(0, client.height() - PanelHeight, client.width(), PanelHeight);
    messageLabel->setGeometry(0, 0, client.width(), client.height() - PanelHeight);
}

void QuestionDialog::prepare(const QString &message)
{
    const QFontMetrics metrics(messageLabel->font());
    // Long words are broken to fit, measured in the label's own font. The width comes from the
    // fitted text and the height from the original message.
    const FitMessage::Result fitted = FitMessage::breakLongWords(
        message, [&](const QString &piece) { return metrics.horizontalAdvance(piece); });
    resizeTo({fitted.dialogWidth, FitMessage::dialogHeight(message)});
    messageLabel->setText(fitted.text);
}

// Centred over the main window, kept on the screen.
void QuestionDialog::showEvent(QShowEvent *event)
{
    centreOnMainWindow(this);
    QDialog::showEvent(event);
    // Focus goes to the first visible of Cancel, OK and No, so normally to Cancel, and to OK when
    // Cancel is hidden.
    for (QPushButton *button : {cancelButton, okButton, noButton}) {
        if (!button->isHidden()) {
            button->setFocus();
            break;
        }
    }
}

char QuestionDialog::showModal()
{
    exec();
    return lastAnswer;
}

char QuestionDialog::askYesNo(const QString &message)
{
    prepare(message);
    label(cancelButton, tr("No"), 'N');
    label(okButton, tr("Yes"), 'Y');
    // Two buttons: Yes in the middle slot and the right-hand button as No, which also answers Esc.
    okButton->move(MiddleSlot, ButtonTop);
    return showModal();
}

char QuestionDialog::askYesCancel(const QString &message)
{
    prepare(message);
    label(cancelButton, tr("Cancel"), 'C');
    label(okButton, tr("Yes"), 'Y');
    okButton->move(MiddleSlot, ButtonTop);
    return showModal();
}

char QuestionDialog::askYesNoCancel(const QString &message)
{
    prepare(message);
    label(cancelButton, tr("Cancel"), 'C');
    label(okButton, tr("Yes"), 'Y');
    label(noButton, tr("No"), 'N');
    // A two-button question may have left OK in the middle; three buttons need it back in the left
    // slot.
    okButton->move(LeftSlot, ButtonTop);
    noButton->show();
    const char result = showModal();
    // No is shown only for this question.
    noButton->hide();
    return result;
}

char QuestionDialog::askChoice(const QString &message, const QString &first, const QString &second)
{
    prepare(message);
    label(okButton, first, 'Y');
    label(cancelButton, second, 'N');
    const QRect okPlace = okButton->geometry();
    const QRect cancelPlace = cancelButton->geometry();
    // Grown leftwards from the right edge and rightwards from the middle, the two stay apart.
    okButton->setGeometry(MiddleSlot, ButtonTop,
                          std::max(okPlace.width(), okButton->sizeHint().width()), ButtonHeight);
    const int cancelWidth = std::max(cancelPlace.width(), cancelButton->sizeHint().width());
    cancelButton->setGeometry(std::max(okButton->geometry().right() + 1 + ButtonGap,
                                       cancelPlace.right() + 1 - cancelWidth),
                              ButtonTop, cancelWidth, ButtonHeight);
    if (cancelButton->geometry().right() >= width())
        resizeTo(outerSize + QSize(cancelButton->geometry().right() + 1 + ButtonGap - width(), 0));
    const char result = showModal();
    // The design places come back, so the next question starts from them.
    okButton->setGeometry(okPlace);
    cancelButton->setGeometry(cancelPlace);
    return result;
}

// The Ok button stays where the last question put it.
void QuestionDialog::showOkMessage(const QString &message)
{
    prepare(message);
    // A notice has only OK. Cancel is shown again once it closes.
    cancelButton->hide();
    label(okButton, tr("Ok"), 'O');
    showModal();
    cancelButton->show();
}

char AskYesNo(const QString &message)
{
    return questionDialog->askYesNo(message);
}

char AskYesCancel(const QString &message)
{
    return questionDialog->askYesCancel(message);
}

char AskYesNoCancel(const QString &message)
{
    return questionDialog->askYesNoCancel(message);
}

char AskChoice(const QString &message, const QString &first, const QString &second)
{
    return questionDialog->askChoice(message, first, second);
}

void ShowOkMessage(const QString &message)
{
    questionDialog->showOkMessage(message);
}
