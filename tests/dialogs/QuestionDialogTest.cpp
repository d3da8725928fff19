/*
 * Tests QuestionDialog through the free functions AskYesNo, AskYesCancel, AskYesNoCancel,
 * AskChoice and ShowOkMessage. Each check first registers a handler with onNextModal, because
 * asking blocks while the dialog is open. The handler records the visible buttons, their left
 * edges and the focused button, then answers by button, key or close. The tests then compare the
 * returned initial and the fixture's dialog state: answer(), the button geometry and dialogSize()
 * as the message grows.
 */
#include "QuestionDialog.h"
#include "ModalAnswer.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

namespace {

struct Layout
{
    QStringList captions;
    QList<int> lefts;
    QString focused;
};

// What the open dialog shows: visible buttons left to right and the focused one.
Layout layoutOf(QWidget *dialog)
{
    Layout layout;
    layout.captions = visibleButtonCaptions(dialog);
    // The left edges are sorted apart from the captions, so they compare the set of positions, not
    // which caption sits where.
    for (QPushButton *button : dialog->findChildren<QPushButton *>()) {
        if (!button->isHidden())
            layout.lefts << button->x();
    }
    std::sort(layout.lefts.begin(), layout.lefts.end());
    // focused stays empty when focus is on something other than a push button.
    if (auto *focus = qobject_cast<QPushButton *>(dialog->focusWidget()))
        layout.focused = focus->text();
    return layout;
}

class QuestionDialogTest : public testing::Test
{
protected:
    // Looks at the dialog while it is open, then answers with a button or a key.
    Layout showAndAnswer(const std::function<void()> &ask, const QString &caption, int key = 0)
    {
        Layout seen;
        onNextModal([&](QWidget *modal) {
            seen = layoutOf(modal);
            // A nonzero key is sent instead of a click. With no key, every visible button whose
            // caption matches is clicked, and an empty caption clicks nothing.
            if (key) {
                QTest::keyClick(modal, Qt::Key(key));
                return;
            }
            for (QPushButton *button : modal->findChildren<QPushButton *>()) {
                if (!button->isHidden() && button->text() == caption)
                    button->click();
            }
        });
        ask();
        return seen;
    }

    QuestionDialog dialog;
};

}

TEST_F(QuestionDialogTest, EachQuestionArrangesItsButtonsAndReturnsTheInitialOfItsRole)
{
    const struct
    {
        std::function<char(const QString &)> ask;
        QStringList captions;
        QList<int> lefts;
        QString pressed;
        char answer;
    } cases[] = {
        {AskYesNo, {"Yes", "No"}, {114, 208}, "Yes", 'Y'},
        {AskYesNo, {"Yes", "No"}, {114, 208}, "No", 'N'},
        {AskYesCancel, {"Yes", "Cancel"}, {114, 208}, "Cancel", 'C'},
        {AskYesNoCancel, {"Yes", "No", "Cancel"}, {21, 114, 208}, "No", 'N'},
        {AskYesNoCancel, {"Yes", "No", "Cancel"}, {21, 114, 208}, "Yes", 'Y'},
    };
    for (const auto &c : cases) {
        char answer = 0;
        const Layout seen = showAndAnswer([&] { answer = c.ask("Question?"); }, c.pressed);
        EXPECT_EQ(seen.captions, c.captions);
        EXPECT_EQ(seen.lefts, c.lefts);
        // The right-hand button, the last caption, is expected to hold focus.
        EXPECT_EQ(seen.focused, c.captions.last()) << "focus on the first button in tab order";
        EXPECT_EQ(answer, c.answer);
        // The dialog keeps the answer after it has closed.
        EXPECT_EQ(dialog.answer(), c.answer);
    }
}

TEST_F(QuestionDialogTest, EscAnswersLikeTheRightHandButton)
{
    char answer = 0;
    // Esc gives the initial of the right-hand button: 'N' for Yes/No, and 'C' wherever Cancel is
    // present.
    showAndAnswer([&] { answer = AskYesNo("Are you sure to quit?"); }, {}, Qt::Key_Escape);
    EXPECT_EQ(answer, 'N');
    showAndAnswer([&] { answer = AskYesCancel("Overwrite?"); }, {}, Qt::Key_Escape);
    EXPECT_EQ(answer, 'C');
    showAndAnswer([&] { answer = AskYesNoCancel("Save?"); }, {}, Qt::Key_Escape);
    EXPECT_EQ(answer, 'C');
}

// Captions of the caller's own, however long, show whole on buttons that stay apart and inside
// the dialog; Esc answers the second; the next question has its buttons where they were.
TEST_F(QuestionDialogTest, AChoiceShowsItsOwnCaptionsWhole)
{
    const QString first = QStringLiteral("Draw anyway, whatever it costs");
    const QString second = QStringLiteral("Change");
    bool whole = false;
    onNextModal([&](QWidget *modal) {
        const QRect left = dialog.okButton->geometry();
        const QRect right = dialog.cancelButton->geometry();
        // Each button must be at least its size hint wide, the left one must end before the right
        // one starts, and both must stay inside the modal.
        whole = dialog.okButton->text() == first && dialog.cancelButton->text() == second
            && left.width() >= dialog.okButton->sizeHint().width()
            && right.width() >= dialog.cancelButton->sizeHint().width()
            && left.right() < right.left() && right.right() < modal->width();
        dialog.okButton->click();
    });
    EXPECT_EQ(AskChoice("Draw?", first, second), 'Y');
    EXPECT_TRUE(whole);

    char answer = 0;
    showAndAnswer([&] { answer = AskChoice("Draw?", first, second); }, {}, Qt::Key_Escape);
    EXPECT_EQ(answer, 'N');
    const Layout next = showAndAnswer([&] { AskYesNo("Quit?"); }, "No");
    // The extra parentheses keep the comma inside the braces from splitting the macro's arguments.
    EXPECT_EQ(next.lefts, (QList<int>{114, 208}));
}

TEST_F(QuestionDialogTest, SystemCloseAnswersLikeEsc)
{
    // A close from the window system gives the same answers Esc would.
    onNextModal([](QWidget *modal) { modal->close(); });
    EXPECT_EQ(AskYesNo("Are you sure to quit?"), 'N');
    onNextModal([](QWidget *modal) { modal->close(); });
    EXPECT_EQ(AskYesNoCancel("Save?"), 'C');
}

TEST_F(QuestionDialogTest, OkMessageKeepsTheOkPositionOfTheLastQuestion)
{
    // The lone Ok lands where the leftmost button of the previous question stood: 21 at first, 114
    // after a Yes/No and 21 after a Yes/No/Cancel.
    const Layout first = showAndAnswer([] { ShowOkMessage("Names must be different."); }, "Ok");
    EXPECT_EQ(first.captions, QStringList{"Ok"});
    EXPECT_EQ(first.lefts, QList<int>{21});
    EXPECT_EQ(first.focused, "Ok");

    showAndAnswer([] { AskYesNo("Are you sure to quit?"); }, "Yes");
    const Layout afterYesNo = showAndAnswer([] { ShowOkMessage("Notice"); }, "Ok");
    EXPECT_EQ(afterYesNo.lefts, QList<int>{114});

    showAndAnswer([] { AskYesNoCancel("Save?"); }, "Yes");
    const Layout afterThree = showAndAnswer([] { ShowOkMessage("Notice"); }, "Ok");
    EXPECT_EQ(afterThree.lefts, QList<int>{21});

    const Layout nextQuestion = showAndAnswer([] { AskYesNo("Again?"); }, "No");
    EXPECT_EQ(nextQuestion.captions, (QStringList{"Yes", "No"}));
}

TEST_F(QuestionDialogTest, SizeFollowsTheMessage)
{
    showAndAnswer([] { AskYesNo("Are you sure to quit?"); }, "No");
    // A short question gets the base size, leaving 8 pixels of width beside the label.
    EXPECT_EQ(dialog.dialogSize(), QSize(314, 154));
    EXPECT_EQ(dialog.messageLabel->width(), 306);

    const QString path = "Cannot open file:\n/usr/local/share/games/kovra-card-games-one/Golf.rtf";
    showAndAnswer([&] { ShowOkMessage(path); }, "Ok");
    EXPECT_EQ(dialog.dialogSize().width(), 314);
    // The height grows with the message length. This message is 70 characters, so 2 × 70 / 3 = 46
    // and the height is 46 + 10 + 140 = 196, while the width stays at 314.
    EXPECT_EQ(dialog.dialogSize().height(), (2 * path.size()) / 3 + 10 + 140);
    // The long path is broken after a slash, not left on one line.
    EXPECT_TRUE(dialog.messageLabel->text().contains("/\n"))
        << dialog.messageLabel->text().toStdString();

    // A 60-character word with no break point widens the dialog past 314 and stays whole in the
    // label.
    const QString word(60, QLatin1Char('W'));
    showAndAnswer([&] { ShowOkMessage(word); }, "Ok");
    EXPECT_GT(dialog.dialogSize().width(), 314);
    EXPECT_EQ(dialog.messageLabel->text(), word);
}
