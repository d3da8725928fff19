/*
 * Lists the top scores in a modal dialog: place numbers and names in a left column, grouped scores
 * in a right one, with OK and Clear below. ShowBestScoreWindow refills both columns line by line
 * and measures the widest texts. placeControls then sizes the columns and the window to fit them.
 * BestScoreWindows adapts this window and the name dialog to the BestScoreView calls that
 * bestScoreList().ShowBestScores makes.
 */
#include "BestScoresWindow.h"

#include "AnsiText.h"
#include "Application.h"
#include "BestScoreNameDialog.h"
#include "BestScores.h"
#include "FormatGrouped.h"
#include "QuestionDialog.h"
#include "WindowCentre.h"
#include "WindowFrame.h"

#include <QAbstractTextDocumentLayout>
#include <QFontMetrics>
#include <QFrame>
#include <QPushButton>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextEdit>
#include <QtMath>

BestScoresWindow *bestScoresWindow = nullptr;

namespace {

const QColor NormalLineColour(0, 0, 170);
const QColor HighlightLineColour(193, 55, 26);
constexpr int FontPixels = 17;
constexpr QPoint ColumnsTopLeft{12, 16};
// Each column is 8 pixels taller than its lines: half of it above them, half below.
constexpr int ColumnPadding = 4;
constexpr int MinimumNameWidth = 100;
constexpr int MinimumScoreWidth = 40;
constexpr int PanelHeight = 43;
constexpr int ButtonTop = 9;
constexpr QSize ButtonSize{81, 25};
constexpr int ButtonGap = 12;

// The columns only display text: disabled and read-only, they take no focus or clicks. Without a
// frame, scroll bars or wrapping, their size alone decides what shows, and the document margin
// gives the padding above and below.
QTextEdit *column(QWidget *parent)
{
    auto *edit = new QTextEdit(parent);
    edit->setReadOnly(true);
    edit->setEnabled(false);
    edit->setFrameShape(QFrame::NoFrame);
    edit->document()->setDocumentMargin(ColumnPadding);
    edit->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    edit->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    edit->setLineWrapMode(QTextEdit::NoWrap);
    return edit;
}

void appendLine(QTextEdit *edit, const QString &text, const QColor &colour, Qt::Alignment alignment)
{
    QTextCursor cursor(edit->document());
    cursor.movePosition(QTextCursor::End);
    QTextBlockFormat block;
    block.setAlignment(alignment);
    // An empty document already has one block, so it takes the first line's format instead of a
    // new block. Otherwise a blank line would start the column and break the lineHeight * lines
    // height.
    if (edit->document()->isEmpty())
        cursor.setBlockFormat(block);
    else
        cursor.insertBlock(block);
    QTextCharFormat characters;
    characters.setForeground(colour);
    cursor.insertText(text, characters);
}

class BestScoreWindows : public BestScoreView
{
public:
    // Both global windows must exist before the best-score list calls back through this adapter.
    QString askName(int score) override { return bestScoreNameDialog->askName(score); }
    void reportDamagedFile() override
    {
        ShowOkMessage(BestScoresWindow::tr("The top score list file is damaged!"));
    }
    void reportWriteError(const QString &message) override { ShowOkMessage(message); }
    void showList() override { bestScoresWindow->ShowBestScoreWindow(bestScoreList()); }
};

}

BestScoresWindow::BestScoresWindow(QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
    , nameColumn(column(this))
    , scoreColumn(column(this))
    , buttonPanel(new QFrame(this))
    , okButton(new QPushButton(tr("OK"), buttonPanel))
    , clearButton(new QPushButton(tr("Clear"), buttonPanel))
{
    setWindowTitle(applicationTitle() + tr(" - Best scores"));
    setModal(true);
    QFont listFont(QStringLiteral("Times New Roman"));
    listFont.setPixelSize(FontPixels);
    listFont.setBold(true);
    setFont(listFont);
    okButton->setDefault(true);
    connect(okButton, &QPushButton::clicked, this, &QDialog::accept);
    connect(clearButton, &QPushButton::clicked, this, &BestScoresWindow::clearClicked);
}

void BestScoresWindow::ShowBestScoreWindow(const BestScoreList &list)
{
    nameColumn->clear();
    scoreColumn->clear();
    const QFontMetrics metrics(font());
    int nameWidth = MinimumNameWidth;
    int scoreWidth = MinimumScoreWidth;
    for (int k = 1; k <= list.count(); ++k) {
        // Places count from 1, and the highlighted place is drawn in the other colour.
        const QColor &colour = k == list.highlightPlace() ? HighlightLineColour : NormalLineColour;
        const QString name
            = QString::number(k) + QStringLiteral(". ") + AnsiText::decode(list.entry(k).Name);
        const QString score = FormatGrouped(list.entry(k).Score);
        appendLine(nameColumn, name, colour, Qt::AlignLeft);
        appendLine(scoreColumn, score, colour, Qt::AlignRight);
        // Widths start at 100 and 40 pixels and grow to the widest name and the widest score.
        nameWidth = std::max(nameWidth, metrics.horizontalAdvance(name));
        scoreWidth = std::max(scoreWidth, metrics.horizontalAdvance(score));
    }
    placeControls(nameWidth, scoreWidth, lineHeight(), list.count());
    // A call while the dialog is already open only refills and re-lays it, instead of running a
    // second exec.
    if (!isVisible())
        exec();
}

// Column widths and the window size follow the measured text; every size here is an outer
// one, as on Windows, and the client area is what the frame leaves.
void BestScoresWindow::placeControls(int nameWidth, int scoreWidth, int lineHeight, int lines)
{
    const QRect names(ColumnsTopLeft,
                      QSize(nameWidth + 20, lineHeight * lines + 2 * ColumnPadding));
    const QRect scores(names.topRight() + QPoint(1, 0), QSize(scoreWidth + 25, names.height()));
    const QSize outer(scores.right() + 1 + 20, names.height() + 107);
    const QSize client = outer - DialogFrame;
    setFixedSize(client);
    nameColumn->setGeometry(names);
    scoreColumn->setGeometry(scores);
    buttonPanel->setGeometry(0, client.height() - PanelHeight, client.width(), PanelHeight);
    // The two buttons and their gap take 174 pixels, centred: in a 300-wide client, OK starts at
    // 63 and Clear at 156.
    const int buttonsLeft = (client.width() - 2 * ButtonSize.width() - ButtonGap) / 2;
    okButton->setGeometry(QRect(QPoint(buttonsLeft, ButtonTop), ButtonSize));
    clearButton->setGeometry(
        QRect(QPoint(buttonsLeft + ButtonSize.width() + ButtonGap, ButtonTop), ButtonSize));
}

// The height the columns give one line, which can be a little more than the font's own.
int BestScoresWindow::lineHeight() const
{
    const QTextDocument *document = nameColumn->document();
    // The height is taken from the first block and used for every line, since all lines use the
    // window's font.
    return qCeil(document->documentLayout()->blockBoundingRect(document->firstBlock()).height());
}

void BestScoresWindow::clearClicked()
{
    // Only a Yes answer goes on to ShowBestScores(-1); any other answer leaves the list as it is.
    if (AskYesNo(tr("Are you sure you want to clear scores?")) == 'Y')
        ShowBestScores(-1);
}

void BestScoresWindow::showEvent(QShowEvent *event)
{
    centreOnMainWindow(this);
    QDialog::showEvent(event);
}

void ShowBestScores(int score)
{
    // The adapter lives only for this one call.
    BestScoreWindows windows;
    bestScoreList().ShowBestScores(score, windows);
}
