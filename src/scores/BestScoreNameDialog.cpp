/*
 * Asks the player for a name to enter in the top-score list, in a fixed-size modal dialog. The
 * dialog shows a headline, the score, a name field holding the default name and an OK button.
 * askName writes the score, runs the dialog and returns the field's text however the dialog
 * closed. showEvent centres the dialog and selects the name, so typing replaces it.
 */
#include "BestScoreNameDialog.h"

#include "Application.h"
#include "BestScores.h"
#include "FormParts.h"
#include "WindowCentre.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

// BestScoreWindows::askName dereferences this without a check, so it must be set before a name is
// asked.
BestScoreNameDialog *bestScoreNameDialog = nullptr;

namespace {

constexpr QSize ClientSize{397, 231};
constexpr int HeadlinePixels = 27;
constexpr QRect HeadlineRect{0, 16, 397, 36};
// Room for two lines, so that a long score wraps instead of being cut off.
constexpr QRect ScoreRect{8, 58, 381, 72};
constexpr QRect NameLabelRect{56, 148, 44, 24};
constexpr QRect NameEditRect{104, 148, 237, 24};
constexpr QRect OkRect{158, 192, 81, 25};

QLabel *headline(const QString &text, QColor colour, QWidget *parent)
{
    auto *label = new QLabel(text, parent);
    QFont font(QStringLiteral("Times New Roman"));
    font.setPixelSize(HeadlinePixels);
    font.setBold(true);
    label->setFont(font);
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, colour);
    label->setPalette(palette);
    label->setAlignment(Qt::AlignCenter);
    return label;
}

}

BestScoreNameDialog::BestScoreNameDialog(QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
    , topScoresLabel(headline(tr("You are in the top scores!"), QColor(128, 0, 0), this))
    , scoreLabel(headline(QString(), QColor(0, 0, 128), this))
    , nameCaption(new QLabel(tr("Name:"), this))
    , nameEdit(new QLineEdit(QString::fromLatin1(BestScoreList::DefaultName), this))
    , okButton(new QPushButton(tr("OK"), this))
{
    setWindowTitle(applicationTitle());
    setModal(true);
    setFixedSize(ClientSize);

    topScoresLabel->setGeometry(HeadlineRect);
    shrinkToFit(topScoresLabel, topScoresLabel->text(), HeadlineRect.width());
    scoreLabel->setGeometry(ScoreRect);
    scoreLabel->setWordWrap(true);
    nameCaption->setGeometry(NameLabelRect);
    shrinkToFit(nameCaption, nameCaption->text(), NameLabelRect.width());
    nameCaption->setBuddy(nameEdit);
    nameEdit->setGeometry(NameEditRect);
    // Typing stops at NameLength characters.
    nameEdit->setMaxLength(BestScoreList::NameLength);
    okButton->setGeometry(OkRect);
    // Pressing Return in the name field presses OK.
    okButton->setDefault(true);
    connect(okButton, &QPushButton::clicked, this, &QDialog::accept);
}

QString BestScoreNameDialog::askName(int score)
{
    // Scores may be negative, which %n does not show: the plural goes by the size.
    scoreLabel->setText(tr("Your score is %1 points!", nullptr, qAbs(score)).arg(score));
    shrinkToFit(scoreLabel, scoreLabel->text(), ScoreRect.width());
    exec();
    return nameEdit->text();
}

void BestScoreNameDialog::showEvent(QShowEvent *event)
{
    centreOnMainWindow(this);
    QDialog::showEvent(event);
    nameEdit->setFocus();
    nameEdit->selectAll();
}
