/*
 * Fixed-size modal About box. It shows a logo drawn on demand, the program title and version in
 * centred coloured lines, and a read-only line edit that holds the website address and acts as a
 * link. eventFilter turns a left release inside that edit into linkClicked. linkClicked tries to
 * open the page; if it cannot, it shows a message and copies the address to the clipboard.
 * showEvent refills the address and version and centres the box before each showing.
 */
#include "AboutBox.h"

#include "AboutLogo.h"
#include "FormParts.h"
#include "Picture.h"
#include "QuestionDialog.h"
#include "WebBrowser.h"
#include "WindowCentre.h"

#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>

AboutBox *aboutBox = nullptr;

namespace {

constexpr QSize ClientSize{313, 362};
constexpr QColor Background{230, 186, 104};
constexpr QColor Navy{0, 0, 128};
constexpr QColor Green{0, 128, 0};
constexpr QRect LogoRect{39, 16, 235, 45};
constexpr int FormFontPixelSize = 13;
const QString WebAddress = QStringLiteral("www.kovra-games.example");

QFont timesBold(int pixelSize)
{
    QFont font(QStringLiteral("Times New Roman"));
    font.setPixelSize(pixelSize);
    font.setBold(true);
    return font;
}

// A one-line label with its own font and text colour, centred across the given rectangle.
QLabel *centredLine(QWidget *parent, const QString &text, const QFont &font, QColor colour,
                    QRect geometry)
{
    auto *label = new QLabel(text, parent);
    label->setFont(font);
    label->setAlignment(Qt::AlignCenter);
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, colour);
    label->setPalette(palette);
    label->setGeometry(geometry);
    return label;
}

}

AboutBox::AboutBox(QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
    , logo(new Picture(this))
    , titleLabel(centredLine(this,
                             QCoreApplication::translate("LauncherWindow", "Kovra - Card Games 1"),
                             timesBold(20), Navy, {0, 78, ClientSize.width(), 23}))
    , versionLabel(centredLine(this, AboutBox::tr("Version %1").arg(QStringLiteral("1.0.6")),
                               timesBold(15), Green, {0, 104, ClientSize.width(), 17}))
    , homePageLabel(new QLabel(tr("Kovra's website:"), this))
    , homePageLink(new QLineEdit(this))
    , okButton(new QPushButton(tr("OK"), this))
{
    setWindowTitle(tr("About"));
    setModal(true);
    setFixedSize(ClientSize);
    // The box was laid out in this font; the address must fit its box whatever the program's
    // font is.
    QFont formFont(QStringLiteral("MS Sans Serif"));
    formFont.setPixelSize(FormFontPixelSize);
    setFont(formFont);
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, Background);
    setPalette(palette);
    setAutoFillBackground(true);

    logo->setGeometry(LogoRect);
    // Drawn from the current device pixel ratio each time the picture asks, so the logo stays
    // sharp on scaled screens.
    logo->setPixmapSource([this] { return drawAboutLogo(LogoRect.size(), devicePixelRatioF()); });

    homePageLink->setGeometry(112, 192, 193, 24);
    homePageLabel->move(8, 195);
    // The caption must end 4 px before the link: 112 − 8 − 4 = 100 px. adjustSize then fits the
    // label to the shrunk text.
    shrinkToFit(homePageLabel, homePageLabel->text(), homePageLink->x() - homePageLabel->x() - 4);
    homePageLabel->adjustSize();
    homePageLink->setReadOnly(true);
    QFont linkFont = homePageLink->font();
    linkFont.setBold(true);
    linkFont.setUnderline(true);
    homePageLink->setFont(linkFont);
    QPalette linkPalette = homePageLink->palette();
    linkPalette.setColor(QPalette::Text, Qt::blue);
    linkPalette.setColor(QPalette::Base, Background);
    homePageLink->setPalette(linkPalette);
    homePageLink->setCursor(Qt::PointingHandCursor);
    // The link never takes focus, so Return still presses OK. Its clicks are caught by the filter
    // below.
    homePageLink->setFocusPolicy(Qt::NoFocus);
    homePageLink->installEventFilter(this);

    okButton->setGeometry(119, 328, 75, 25);
    okButton->setDefault(true);
    connect(okButton, &QPushButton::clicked, this, &QDialog::accept);
}

void AboutBox::linkClicked()
{
    if (OpenWebPage(homePageLink->text()))
        return;
    ShowOkMessage(tr("The web-browser cannot start.\nStart it manually and visit our "
                     "website.\n(Our webaddress had copied to the clipboard)"));
    // QLineEdit::copy copies only the selection, so the whole address is selected first and
    // deselected afterwards; being read-only does not stop copying.
    homePageLink->selectAll();
    homePageLink->copy();
    homePageLink->deselect();
}

// Centred over the main window; the address and version are set for every showing.
void AboutBox::showEvent(QShowEvent *event)
{
    homePageLink->setText(WebAddress);
    // Keeps the start of the address in view if it is wider than the box.
    homePageLink->setCursorPosition(0);
    versionLabel->setText(AboutBox::tr("Version %1").arg(QStringLiteral("1.0.6")));
    centreOnMainWindow(this);
    QDialog::showEvent(event);
    // Focus is set after the base showEvent, once the dialog is visible.
    okButton->setFocus();
}

bool AboutBox::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == homePageLink && event->type() == QEvent::MouseButtonRelease) {
        const auto *mouse = static_cast<QMouseEvent *>(event);
        if (mouse->button() == Qt::LeftButton
            && homePageLink->rect().contains(mouse->position().toPoint())) {
            linkClicked();
            // The release is consumed, so the edit does not act on it as well.
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}
