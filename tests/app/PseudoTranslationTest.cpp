// The program in a pseudo-language whose texts are all marked and 40% longer: every window and
// dialog shows only translated texts, and none is cut off.
#include "PseudoTranslation.h"
#include "AboutBox.h"
#include "Application.h"
#include "BestScoreNameDialog.h"
#include "BestScores.h"
#include "BestScoresWindow.h"
#include "DeckChooser.h"
#include "GolfKeys.h"
#include "GolfLayoutDialog.h"
#include "GolfResultsDialog.h"
#include "HelpViewer.h"
#include "LauncherWindow.h"
#include "ModalAnswer.h"
#include "PokerKeys.h"
#include "PokerSpeedDialog.h"
#include "QuestionDialog.h"
#include "StartUp.h"
#include "TempDataDir.h"
#include "TwelveKeys.h"
#include "TwelveNamesDialog.h"
#include "TwelveRules.h"
#include "TwelveScoreSheet.h"
#include "TwelveSettingsDialog.h"

#include <QApplication>
#include <QDialog>
#include <gtest/gtest.h>

namespace {

// Holds the default seat names and those the names dialog is given below. Each modal's texts are
// checked with this list.
const QStringList SeatNames{"Player", "John", "Paul", "Eric", "Anna", "Bob", "Cecil", "Dora"};

class PseudoTranslationTest : public PseudoTranslationInstalled, public TempDataDir
{
protected:
    // The body runs before the members are destroyed, so the launcher still exists when the main
    // window is unset.
    ~PseudoTranslationTest() override { setMainWindow(nullptr); }

    // Opens a modal window, reads what it shows and closes it.
    void expectTranslatedAndWhole(const char *what, const std::function<void()> &open)
    {
        // The handler overwrites this starting message. If no modal ever opens, the expectation
        // fails with it.
        QStringList problems{QStringLiteral("it did not open")};
        // The handler is registered before open() because the modal blocks inside open(). A
        // QDialog is ended with done(Rejected) so its exec returns, and any other widget is
        // closed.
        onNextModal([&](QWidget *modal) {
            problems = untranslatedOrCutTexts(modal, SeatNames);
            if (auto *dialog = qobject_cast<QDialog *>(modal))
                dialog->done(QDialog::Rejected);
            else
                modal->close();
        });
        open();
        EXPECT_TRUE(problems.isEmpty()) << what << ":\n" << problems.join('\n').toStdString();
    }

    // Each test builds its own launcher and windows when the fixture is constructed, and the
    // unique_ptr owns them.
    const std::unique_ptr<LauncherWindow> program{createWindows()};
};

}

TEST_F(PseudoTranslationTest, TheLauncher)
{
    program->show();
    const QStringList problems = untranslatedOrCutTexts(program.get());
    EXPECT_TRUE(problems.isEmpty()) << problems.join('\n').toStdString();
}

TEST_F(PseudoTranslationTest, EverySharedDialog)
{
    // The manuals are copied into the temporary data directory so the help viewer has a file to
    // open.
    for (const char *manual : {"Twelve.rtf", "Golf.rtf", "Poker.rtf"})
        copyShippedFile(manual);
    // Seat 0 stays empty, like every per-seat table. The other names differ from the defaults.
    PerSeat<std::string> names{"", "Anna", "Bob", "Cecil", "Dora"};
    GolfLayout layout;
    TwelveGame game;
    // NewGame fills round 1 with the starting points, so the score sheet has a row to show.
    NewGame(game);
    const struct
    {
        const char *dialog;
        std::function<void()> open;
    } dialogs[] = {
        {"yes or no",
         [] { AskYesNo(QCoreApplication::translate("GolfWindow", "Are you sure to quit?")); }},
        {"yes or cancel",
         [] {
             AskYesCancel(QCoreApplication::translate(
                 "GolfResultsDialog", "Are you sure you want to clear the results?"));
         }},
        {"yes, no or cancel",
         [] {
             AskYesNoCancel(QCoreApplication::translate(
                 "PokerWindow", "Would you like to save the current game?"));
         }},
        {"Golf keys", [] { ShowOkMessage(GolfKeys::summary()); }},
        {"Poker keys", [] { ShowOkMessage(PokerKeys::summary()); }},
        {"Twelve keys", [] { ShowOkMessage(TwelveKeys::summary()); }},
        {"names", [&] { twelveNamesDialog->editNames(names); }},
        {"score sheet", [&] { twelveScoreSheet->ShowScoreSheet(game, 0); }},
        {"Twelve settings", [] { twelveSettingsDialog->exec(); }},
        {"best scores", [] { bestScoresWindow->ShowBestScoreWindow(bestScoreList()); }},
        {"name entry", [] { bestScoreNameDialog->askName(100); }},
        {"Golf settings", [&] { golfLayoutDialog->chooseLayout(layout, true); }},
        {"Golf results", [&] { golfResultsDialog->showResults(layout); }},
        {"speed", [] { pokerSpeedDialog->chooseMoveStep(5); }},
        {"deck chooser", [] { deckChooser->exec(); }},
        {"About", [] { aboutBox->exec(); }},
        {"help", [] { ShowHelpFile("Golf.rtf", true); }},
    };
    // Each entry opens exactly one modal, and a failure is reported under the entry's label.
    for (const auto &d : dialogs)
        expectTranslatedAndWhole(d.dialog, d.open);
}
