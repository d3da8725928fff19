// The Poker window in a pseudo-language whose texts are all marked and 40% longer.
#include "ModalAnswer.h"
#include "PokerWindowFixture.h"
#include "PressButton.h"
#include "PseudoTranslation.h"

#include <QAction>
#include <QDialog>

namespace {

// Bases are built in the order listed, so the translator is in place before PokerWindowTest's
// constructor runs.
class PokerPseudoTranslationTest : public PseudoTranslationInstalled, public PokerWindowTest
{
protected:
    // The label names the moment being checked, so a failure says at which stage a text went
    // wrong.
    void expectTranslatedAndWhole(const char *what)
    {
        const QStringList problems = untranslatedOrCutTexts(window.get());
        EXPECT_TRUE(problems.isEmpty()) << what << ":\n" << problems.join('\n').toStdString();
    }
};

}

TEST_F(PokerPseudoTranslationTest, TheTableTheCoachTheResultAndTheStatistics)
{
    open(RuntDeal);
    window->coachAction->setChecked(true);
    pressCard(0);
    expectTranslatedAndWhole("a hand dealt, one card marked, the coach on");

    window->okButton->click();
    finishSlide();
    expectTranslatedAndWhole("the hand paid");

    // Starts non-empty so that, if no dialog appears, the test fails with this text.
    QStringList problems{QStringLiteral("it did not open")};
    onNextModal([&](QWidget *modal) {
        problems = untranslatedOrCutTexts(modal);
        // Rejecting the dialog closes it, so showStatistics can return.
        qobject_cast<QDialog *>(modal)->done(QDialog::Rejected);
    });
    window->showStatistics();
    EXPECT_TRUE(problems.isEmpty()) << problems.join('\n').toStdString();

    // The panel is shown directly so its texts are checked without playing the game out.
    window->gameOverPanel->show();
    expectTranslatedAndWhole("the game over");
}
