/*
 * A resizable dialog with one read-only text view that shows an RTF help file in the player's
 * language. ShowHelpFile forwards to the single instance, which can open modally or stay open
 * beside the game.
 */
#include "HelpViewer.h"

#include "Application.h"
#include "DataDir.h"
#include "Language.h"
#include "QuestionDialog.h"
#include "RtfReader.h"
#include "WindowCentre.h"
#include "WindowFrame.h"

#include <QDir>
#include <QShowEvent>
#include <QTextEdit>
#include <QVBoxLayout>

HelpViewer *helpViewer = nullptr;

namespace {

constexpr QSize OuterSize{635, 459};

}

HelpViewer::HelpViewer(QWidget *parent)
    : QDialog(parent,
              Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                  | Qt::WindowCloseButtonHint)
    , helpText(new QTextEdit(this))
{
    setWindowTitle(applicationTitle());
    setSizeGripEnabled(true);
    // The design size is an outer size; SizeableFrame is taken off for the client area.
    resize(OuterSize - SizeableFrame);

    helpText->setReadOnly(true);
    helpText->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(helpText);
}

bool HelpViewer::showHelpFile(const QString &fileName, bool modal)
{
    const QString path = Language::localisedDataFile(fileName);
    // Only a full read goes on. A file that is too large, missing or unreadable gives a message
    // naming the path with native separators, and false comes back with nothing shown.
    switch (readRtfFile(path, *helpText->document())) {
    case WholeFileRead::Read:
        break;
    case WholeFileRead::TooLarge:
        ShowOkMessage(tr("File too large to show:\n%1").arg(QDir::toNativeSeparators(path)));
        return false;
    case WholeFileRead::Missing:
    case WholeFileRead::Unreadable:
        ShowOkMessage(tr("Cannot open file:\n%1").arg(QDir::toNativeSeparators(path)));
        return false;
    }
    // A newly loaded file opens at its top, not at the scroll position of the last one.
    helpText->moveCursor(QTextCursor::Start);
    if (modal) {
        exec();
    } else {
        // show, raise and activate together bring a viewer that is already open to the front with
        // the new text.
        show();
        raise();
        activateWindow();
    }
    return true;
}

// Centred on the screen each time it opens; a window already open stays where it is.
void HelpViewer::showEvent(QShowEvent *event)
{
    // Spontaneous show events come from the window system, such as a restore from minimised, and
    // leave the window in place.
    if (!event->spontaneous())
        centreOnScreen(this);
    QDialog::showEvent(event);
}

bool ShowHelpFile(const QString &fileName, bool modal)
{
    return helpViewer->showHelpFile(fileName, modal);
}
