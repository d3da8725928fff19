/*
 * Turns the solver's advice into one status-line sentence. While the game is still open, it says
 * whether the deal can be won or the fewest cards that can be left. Once the game is over, it says
 * how many moves to back up and what that gains.
 */
#include "GolfSolverStatus.h"

#include <QCoreApplication>

QString solverStatusText(const GolfAdvice &advice)
{
    const int cards = advice.fewestCardsLeft;
    if (!advice.gameOver) {
        return cards == 0
            ? QCoreApplication::translate("GolfSolverStatus", "This deal can still be won")
            : QCoreApplication::translate("GolfSolverStatus", "At best %n cards can be left",
                                          nullptr, cards);
    }
    // After the game is over, zero moves back means no earlier position leaves fewer cards.
    if (advice.movesBack == 0)
        return QCoreApplication::translate("GolfSolverStatus",
                                           "No line of this deal leaves fewer cards");
    if (cards == 0) {
        return QCoreApplication::translate("GolfSolverStatus",
                                           "Back up %n moves to reach a winnable position", nullptr,
                                           advice.movesBack);
    }
    // Each count goes through its own %n text so that moves and cards take their plural forms
    // independently.
    return QCoreApplication::translate("GolfSolverStatus", "Back up %1 to leave only %2")
        .arg(QCoreApplication::translate("GolfSolverStatus", "%n moves", nullptr, advice.movesBack),
             QCoreApplication::translate("GolfSolverStatus", "%n cards", nullptr, cards));
}
