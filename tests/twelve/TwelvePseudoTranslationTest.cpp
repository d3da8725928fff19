// The Twelve window in a pseudo-language whose texts are all marked and 40% longer.
#include "ModalAnswer.h"
#include "PseudoTranslation.h"
#include "TwelveWindowFixture.h"

#include <QDialog>
#include <QFrame>

namespace {

// Seat names are shown as they are, so they are excluded from the check.
const QStringList SeatNames{"Player", "John", "Paul", "Eric"};

// Bases are built in the order listed, so the translator is in place before TwelveWindowTest's
// constructor runs.
class TwelvePseudoTranslationTest : public PseudoTranslationInstalled, public TwelveWindowTest
{
protected:
    void expectTranslatedAndWhole(const char *what)
    {
        const QStringList problems = untranslatedOrCutTexts(window.get(), SeatNames);
        EXPECT_TRUE(problems.isEmpty()) << what << ":\n" << problems.join('\n').toStdString();
    }
};

}

TEST_F(TwelvePseudoTranslationTest, TheTableThroughARoundAndTheStatistics)
{
    open();
    tickUntilWaiting();
    expectTranslatedAndWhole("the first put");
    ASSERT_TRUE(playUntil([&] { return waitingForHumanBid(game(), state()); }));
    expectTranslatedAndWhole("an auction");
    ASSERT_TRUE(playUntil([&] { return state() == TurnState::RoundOver; }));
    expectTranslatedAndWhole("the end of a round");

    // Starts non-empty so that, if no dialog appears, the test fails with this text.
    QStringList problems{QStringLiteral("it did not open")};
    onNextModal([&](QWidget *modal) {
        problems = untranslatedOrCutTexts(modal, SeatNames);
        qobject_cast<QDialog *>(modal)->done(QDialog::Rejected);
    });
    window->onStatistics();
    EXPECT_TRUE(problems.isEmpty()) << problems.join('\n').toStdString();

    // Only the game-over panel is left showing, so its texts are checked on their own.
    table().roundEndPanel->hide();
    table().gameOverPanel->show();
    expectTranslatedAndWhole("the game over");
    window->state().GameOver = true;
}
