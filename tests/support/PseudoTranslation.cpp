/*
 * Builds a pseudo-translator that returns every source text in brackets, its vowels accented and
 * each line padded by 40%, and a checker that walks a window and reports texts left untranslated,
 * cut off or covered. untranslatedOrCutTexts collects the window title, the menu bar's actions and
 * every widget visible to the window, passes each text through translated(), measures labels and
 * buttons with labelCut and buttonCut, and finally hands the same widget list to
 * overlapsAndOverhangs. PseudoTranslationInstalled installs the translator in its constructor and
 * removes it in its destructor, so the pseudo-language holds only while the fixture lives.
 */
#include "PseudoTranslation.h"

#include "ElidedLabel.h"

#include <QAbstractButton>
#include <QAction>
#include <QCheckBox>
#include <QCoreApplication>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QRadioButton>
#include <QRegularExpression>
#include <QStyle>
#include <QTabBar>
#include <QTextDocument>
#include <QWidget>
#include <cmath>

namespace {

// Each line grows by ceil(length × 0.4) filler characters: "Game" has 4, so it gains ceil(1.6) =
// 2.
constexpr qreal Growth = 0.4;
const QChar Opening = u'[';
const QChar Closing = u']';

// Swaps each plain vowel for the accented one at the same index and leaves every other character,
// so the length never changes.
QString accented(const QString &line)
{
    // The two strings must stay the same length and in the same order, position for position.
    static const QString plain = QStringLiteral("aeiouAEIOU");
    static const QString marked = QStringLiteral("áéíóúÁÉÍÓÚ");
    QString result = line;
    for (QChar &c : result)
        if (const qsizetype at = plain.indexOf(c); at >= 0)
            c = marked[at];
    return result;
}

// Filler words, so that a text that may wrap still can.
QString padding(qsizetype length)
{
    // A space comes at every sixth position, starting at 0: a length of 8 gives a space, five ẋ, a
    // space and one ẋ.
    QString pad;
    while (pad.size() < length)
        pad += pad.size() % 6 == 0 ? QChar(u' ') : QChar(u'ẋ');
    return pad;
}

// Rich text is rendered to plain text first, so tag names and entities are not taken for
// untranslated words.
QString plainText(const QString &text)
{
    if (!Qt::mightBeRichText(text))
        return text;
    QTextDocument document;
    document.setHtml(text);
    return document.toPlainText();
}

// The text less its translated parts, names and everything that is no letter.
bool translated(const QString &text, const QStringList &names)
{
    // Matches one bracketed run holding no brackets, that is an innermost translated part.
    static const QRegularExpression marked(QStringLiteral("\\[[^\\[\\]]*\\]"));
    QString rest = plainText(text);
    // Innermost first: a translated text may hold translated parts.
    for (qsizetype before = -1; before != rest.size();) {
        before = rest.size();
        rest.remove(marked);
    }
    // Names are escaped and bounded by word edges, so a name is removed only as a whole word and
    // matched literally.
    for (const QString &name : names)
        rest.remove(
            QRegularExpression(QStringLiteral("\\b%1\\b").arg(QRegularExpression::escape(name))));
    // Digits, signs and spaces may be left over: "[Stock] 12" leaves " 12" and passes.
    return std::none_of(rest.begin(), rest.end(), [](QChar c) { return c.isLetter(); });
}

// Class name, object name (empty if none was set) and the text, for the failure message.
QString describe(const QWidget *widget, const QString &text)
{
    return QStringLiteral("%1 %2 \"%3\"")
        .arg(QString::fromLatin1(widget->metaObject()->className()), widget->objectName(), text);
}

// A label's text fits when it is not wider or taller than the label shows.
bool labelCut(const QLabel *label)
{
    // An empty label is never reported as cut off.
    if (label->text().isEmpty())
        return false;
    const QRect room = label->contentsRect();
    // A wrapping label fails if its narrowest form is wider than its contents or if its text at
    // its present width needs more height than it has; one pixel of slack is allowed either way.
    if (label->wordWrap()) {
        return label->minimumSizeHint().width() > room.width() + 1
            || label->heightForWidth(label->width()) > label->height() + 1;
    }
    const QSize needed = label->sizeHint();
    return needed.width() > label->width() + 1 || needed.height() > label->height() + 1;
}

bool buttonCut(const QAbstractButton *button)
{
    // Ampersands mark shortcuts and are not drawn, so they are dropped before measuring.
    const QString text = QString(button->text()).remove(u'&');
    if (text.isEmpty())
        return false;
    // Check boxes and radio buttons are judged by their size hint, which takes in the indicator;
    // other buttons by their widest text line.
    if (qobject_cast<const QCheckBox *>(button) || qobject_cast<const QRadioButton *>(button))
        return button->sizeHint().width() > button->width();
    const QFontMetrics metrics = button->fontMetrics();
    int widest = 0;
    for (const QString &line : text.split(u'\n'))
        widest = std::max(widest, metrics.horizontalAdvance(line));
    // The bevel and a little air on either side.
    return widest + 6 > button->width();
}

// A control that shows text or takes input, which nothing else may cover.
bool isControl(const QWidget *widget)
{
    // A label counts only while it shows text; buttons, sliders, spin boxes and line edits count
    // whether or not they show any.
    if (auto *label = qobject_cast<const QLabel *>(widget))
        return !label->text().isEmpty();
    return qobject_cast<const QAbstractButton *>(widget) || widget->inherits("QAbstractSlider")
        || widget->inherits("QAbstractSpinBox") || widget->inherits("QLineEdit");
}

// Where a control shows: a plain label only where its text lies, other controls wholly.
QRect shownPlace(const QWidget *control)
{
    // A plain one-line label counts only the rectangle its text takes inside its contents, placed
    // by its alignment and direction, so the empty part of a wide label never counts as
    // overlapped.
    QRect place = control->rect();
    if (auto *label = qobject_cast<const QLabel *>(control);
        label && !label->wordWrap() && !Qt::mightBeRichText(label->text())) {
        const QSize text = label->fontMetrics().size(0, label->text());
        place = QStyle::alignedRect(label->layoutDirection(), label->alignment(), text,
                                    label->contentsRect());
    }
    // Both controls of a pair are mapped into the same window coordinates before they are
    // intersected.
    return place.translated(control->mapTo(control->window(), QPoint()));
}

bool showsTranslation(const QWidget *control)
{
    // A widget with no text property yields an empty string and so shows no translation.
    return control->property("text").toString().contains(Opening);
}

// Controls side by side that overlap where one shows a translation, or that reach out of the
// parent that clips them.
void overlapsAndOverhangs(const QList<QWidget *> &shown, QStringList &problems)
{
    QList<QWidget *> controls;
    // Top-level widgets are left out, as they are not laid out inside a parent.
    for (QWidget *widget : shown)
        if (isControl(widget) && !widget->isWindow())
            controls << widget;
    for (QWidget *control : controls) {
        const QWidget *parent = control->parentWidget();
        // Only controls showing a translation are checked; geometry is in the parent's
        // coordinates, so it is compared with the parent's own rect.
        if (parent && showsTranslation(control) && !parent->rect().contains(control->geometry()))
            problems << QStringLiteral("reaches out of its parent: ")
                    + describe(control, control->property("text").toString());
    }
    // Each unordered pair is visited once, and only siblings where at least one side shows a
    // translation are compared.
    for (qsizetype i = 0; i < controls.size(); ++i)
        for (qsizetype j = i + 1; j < controls.size(); ++j) {
            QWidget *a = controls[i];
            QWidget *b = controls[j];
            if (a->parentWidget() != b->parentWidget()
                || !(showsTranslation(a) || showsTranslation(b)))
                continue;
            // A pixel or two is the designed forms' own; more hides text.
            const QRect common = shownPlace(a).intersected(shownPlace(b));
            // A 3×3 pixel overlap is reported; a strip 2 pixels wide of any length is not.
            if (common.width() > 2 && common.height() > 2)
                problems << QStringLiteral("overlap: ")
                        + describe(a, a->property("text").toString()) + QStringLiteral(" and ")
                        + describe(b, b->property("text").toString());
        }
}

}

// Lines are handled one by one, so line breaks stay and each line grows by its own 40%; blank
// lines are kept as they are. "Game" becomes "[Gámé ẋ]". Placeholders such as %1 or %n hold no
// vowel and come through unchanged.
QString PseudoTranslator::pseudo(const QString &source)
{
    QStringList lines = source.split(u'\n');
    for (QString &line : lines) {
        if (line.trimmed().isEmpty())
            continue;
        // The padding length is taken from the line before accenting; accenting keeps the length
        // the same.
        line = accented(line) + padding(qsizetype(std::ceil(line.size() * Growth)));
    }
    return Opening + lines.join(u'\n') + Closing;
}

QString PseudoTranslator::translate(const char *, const char *sourceText, const char *, int) const
{
    // Context, disambiguation and count are ignored, so plural %n is left for the caller to fill
    // in.
    return pseudo(QString::fromUtf8(sourceText));
}

PseudoTranslationInstalled::PseudoTranslationInstalled()
{
    QCoreApplication::installTranslator(&translator);
}

PseudoTranslationInstalled::~PseudoTranslationInstalled()
{
    // Removing it in the destructor gives later tests the normal language back.
    QCoreApplication::removeTranslator(&translator);
}

QStringList untranslatedOrCutTexts(QWidget *window, const QStringList &names)
{
    QStringList problems;
    // Empty texts are skipped, so widgets with no tool tip or accessible name pass.
    const auto check = [&](const QWidget *widget, const QString &text) {
        if (!text.isEmpty() && !translated(text, names))
            problems << QStringLiteral("not translated: ") + describe(widget, text);
    };
    check(window, window->windowTitle());
    // Only the first menu bar found is checked; a title whose place reaches the bar's right edge
    // counts as cut off, while the items of each menu are checked for translation only.
    if (auto *bar = window->findChild<QMenuBar *>()) {
        for (QAction *action : bar->actions()) {
            check(bar, action->text());
            if (bar->actionGeometry(action).right() >= bar->width())
                problems << QStringLiteral("cut off: menu ") + action->text();
            if (QMenu *menu = action->menu())
                for (QAction *item : menu->actions())
                    check(menu, item->text());
        }
    }
    // The window itself plus every descendant that would show with it, whether or not it is on
    // screen yet.
    QList<QWidget *> shown{window};
    for (QWidget *child : window->findChildren<QWidget *>())
        if (child->isVisibleTo(window))
            shown << child;
    for (QWidget *widget : shown) {
        // Tool tips and accessible texts are checked for every shown widget, not only for
        // controls.
        check(widget, widget->toolTip());
        check(widget, widget->accessibleName());
        check(widget, widget->accessibleDescription());
        if (auto *elided = qobject_cast<ElidedLabel *>(widget)) {
            // Eliding is how it holds a long text: the whole is its tool tip.
            check(elided, elided->fullText());
        } else if (auto *label = qobject_cast<QLabel *>(widget)) {
            check(label, label->text());
            if (labelCut(label))
                problems << QStringLiteral("cut off: ") + describe(label, label->text());
        } else if (auto *button = qobject_cast<QAbstractButton *>(widget)) {
            check(button, button->text());
            if (buttonCut(button))
                problems << QStringLiteral("cut off: ") + describe(button, button->text());
        } else if (auto *box = qobject_cast<QGroupBox *>(widget)) {
            check(box, box->title());
        } else if (auto *tabs = qobject_cast<QTabBar *>(widget)) {
            for (int tab = 0; tab < tabs->count(); ++tab)
                check(tabs, tabs->tabText(tab));
        }
    }
    // Overlaps are appended after all text problems, into the same list.
    overlapsAndOverhangs(shown, problems);
    return problems;
}
