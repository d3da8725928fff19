// The Golf window in a pseudo-language whose texts are all marked and 40% longer.
#include "GolfWindowFixture.h"
#include "ModalAnswer.h"
#include "PseudoTranslation.h"

#include <QDialog>

namespace {

class GolfPseudoTranslationTest : public PseudoTranslationInstalled, public GolfWindowTest
{
};

}

TEST_F(GolfPseudoTranslationTest, TheTableItsStatusAndItsStatistics)
{
    writeLayout({1, 1});
    open();
    ASSERT_TRUE(adviceArrives());
    QStringList problems = untranslatedOrCutTexts(window.get());
    EXPECT_TRUE(problems.isEmpty()) << problems.join('\n').toStdString();

    // One card on the table: the stock runs out, or the card goes, within the deck.
    for (int turn = 0; turn < 60 && !window->game().GameOver(); ++turn)
        clickWidget(window->game().StockCount() > 0 ? window->stockPicture
                                                    : picture(window->game().Tableau(0, 0)));
    ASSERT_TRUE(window->game().GameOver());
    problems = untranslatedOrCutTexts(window.get());
    EXPECT_TRUE(problems.isEmpty()) << problems.join('\n').toStdString();

    problems = {QStringLiteral("it did not open")};
    onNextModal([&](QWidget *modal) {
        problems = untranslatedOrCutTexts(modal);
        qobject_cast<QDialog *>(modal)->done(QDialog::Rejected);
    });
    window->onStatistics();
    EXPECT_TRUE(problems.isEmpty()) << problems.join('\n').toStdString();
}
