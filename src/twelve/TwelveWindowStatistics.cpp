// The Twelve window's Statistics window.
#include "TwelveWindow.h"

#include "QuestionDialog.h"
#include "StatisticsWindow.h"
#include "TwelveStatistics.h"
#include "TwelveStatisticsPages.h"

// Shows the statistics in a modal window, whose pages are built by reading the file that
// statistics.open() gives.
void TwelveWindow::onStatistics()
{
    StatisticsWindow window(
        tr("Twelve - Statistics"), [this] { return twelveStatisticsPages(statistics.open()); },
        [this] {
            // Any answer but 'Y' returns false and leaves the statistics as they are.
            if (AskYesNo(tr("Are you sure you want to reset the Twelve statistics?")) != 'Y')
                return false;
            // The reset goes through statistics.count, the same way the game's own counts reach
            // the file.
            statistics.count([](StatisticsFile &file) { TwelveStatistics::reset(file); });
            return true;
        },
        this);
    window.exec();
}
