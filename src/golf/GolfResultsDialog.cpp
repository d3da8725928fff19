/*
 * A modal table of the stored results for one layout. It has a title, GolfResultsFile::ShownRows
 * rows of name and value labels, and OK and Clear Scores buttons. showResults remembers the
 * layout, fills the values from a fresh GolfResultsFile and runs the dialog. clearClicked asks
 * first, then clears that same layout's results and refills the table. Names are fixed when the
 * dialog is built: the first row is wins, the last is games, and each row between covers a bucket
 * of BucketWidth card counts.
 */
#include "GolfResultsDialog.h"

#include "FileError.h"
#include "FormParts.h"
#include "QuestionDialog.h"

#include <QLabel>
#include <QPushButton>

// Shared instance reached through this pointer; it starts null and must be assigned before
// showResults is called.
GolfResultsDialog *golfResultsDialog = nullptr;

namespace {

constexpr QSize ClientSize{254, 338};
constexpr int TitleTop = 12;
constexpr int TitleHeight = 26;
constexpr int TitlePixelSize = 20;
const QColor TitleColour(128, 0, 0);
const QColor GamesColour(0, 0, 170);
constexpr int TablePointSize = 10;
constexpr int TableTop = 50;
constexpr int TableRowHeight = 16;
constexpr int NameLeft = 40;
constexpr int NameWidth = 80;
constexpr int ValueLeft = 130;
constexpr int ValueWidth = 70;
constexpr int ButtonTop = 292;
constexpr QSize ButtonSize{100, 25};
constexpr int OkLeft = 17;
constexpr int ClearLeft = 137;
// What a button's edge takes of its width.
constexpr int ButtonBevel = 8;

// A middle row r covers (r-1)*BucketWidth+1 up to r*BucketWidth. If BucketWidth were 5, row 2
// would read "6 - 10".
QString rowName(int row)
{
    if (row == 0)
        return GolfResultsDialog::tr("Wins");
    if (row == GolfResultsFile::ShownRows - 1)
        return GolfResultsDialog::tr("Games");
    const int hi = row * GolfResultsFile::BucketWidth;
    return QStringLiteral("%1 - %2").arg(hi - GolfResultsFile::BucketWidth + 1).arg(hi);
}

// Every table cell uses the same bold font at TablePointSize. It is centred vertically and takes
// the horizontal alignment it is given.
QLabel *tableLabel(QWidget *parent, const QString &text, QRect place, Qt::Alignment alignment)
{
    auto *label = new QLabel(text, parent);
    QFont font = label->font();
    font.setPointSize(TablePointSize);
    font.setBold(true);
    label->setFont(font);
    label->setAlignment(alignment | Qt::AlignVCenter);
    label->setGeometry(place);
    return label;
}

}

GolfResultsDialog::GolfResultsDialog(QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
    , layoutLabel(new QLabel(this))
    , okButton(new QPushButton(tr("OK"), this))
    , clearButton(new QPushButton(tr("Clear Scores"), this))
{
    setWindowTitle(tr("Kovra - Golf - Results"));
    setModal(true);
    setFixedSize(ClientSize);

    // The title's font and colour belong to layoutLabel alone, so the table labels keep their own.
    QFont titleFont = layoutLabel->font();
    titleFont.setPixelSize(TitlePixelSize);
    titleFont.setBold(true);
    layoutLabel->setFont(titleFont);
    QPalette titlePalette = layoutLabel->palette();
    titlePalette.setColor(QPalette::WindowText, TitleColour);
    layoutLabel->setPalette(titlePalette);
    layoutLabel->setAlignment(Qt::AlignCenter);
    layoutLabel->setGeometry(0, TitleTop, ClientSize.width(), TitleHeight);

    for (int i = 0; i < GolfResultsFile::ShownRows; ++i) {
        // Rows are one and a half row heights apart: 3 * i * 16 / 2 = 24 * i, so row 2 starts at
        // 50 + 48 = 98. The product is always even, so the division is exact.
        const int top = TableTop + 3 * i * TableRowHeight / 2;
        nameLabels[i] = tableLabel(this, rowName(i), {NameLeft, top, NameWidth, TableRowHeight},
                                   Qt::AlignHCenter);
        // Values start empty; showTable fills them each time the dialog is shown.
        valueLabels[i]
            = tableLabel(this, {}, {ValueLeft, top, ValueWidth, TableRowHeight}, Qt::AlignRight);
    }
    // Only the last row, the games total, takes GamesColour, for both its name and its value.
    const int gamesRow = GolfResultsFile::ShownRows - 1;
    for (QLabel *label : {nameLabels[gamesRow], valueLabels[gamesRow]}) {
        QPalette palette = label->palette();
        palette.setColor(QPalette::WindowText, GamesColour);
        label->setPalette(palette);
    }

    okButton->setGeometry(QRect(QPoint(OkLeft, ButtonTop), ButtonSize));
    clearButton->setGeometry(QRect(QPoint(ClearLeft, ButtonTop), ButtonSize));
    // Each button's text is fitted into 100 - 8 = 92 pixels, the width left inside its edge.
    for (QPushButton *button : {okButton, clearButton})
        shrinkToFit(button, button->text(), ButtonSize.width() - ButtonBevel);
    okButton->setDefault(true);
    // OK only closes; the shown values are read from the file and never edited here.
    connect(okButton, &QPushButton::clicked, this, &QDialog::accept);
    connect(clearButton, &QPushButton::clicked, this, &GolfResultsDialog::clearClicked);
}

void GolfResultsDialog::showResults(GolfLayout layout)
{
    // Kept so that a later clearClicked and showTable act on the layout whose title is shown.
    shownLayout = layout;
    layoutLabel->setText(tr("Colons %1    Rows %2").arg(layout.columns).arg(layout.rows));
    shrinkToFit(layoutLabel, layoutLabel->text(), layoutLabel->width());
    showTable();
    exec();
}

void GolfResultsDialog::showTable()
{
    // The file is read again on each refresh, so the table shows whatever it holds after a clear,
    // even a failed one.
    const auto values = GolfResultsFile().shownResults(shownLayout);
    for (int i = 0; i < GolfResultsFile::ShownRows; ++i)
        valueLabels[i]->setText(QString::number(values[i]));
}

void GolfResultsDialog::clearClicked()
{
    if (AskYesCancel(tr("Are you sure you want to clear the results?")) != 'Y')
        return;
    // A FileError is reported in a message and the table is still refilled from the file.
    try {
        GolfResultsFile().clearShownResults(shownLayout);
    } catch (const FileError &error) {
        ShowOkMessage(error.message());
    }
    showTable();
}

void GolfResultsDialog::reject()
{
    clearClicked();
}
