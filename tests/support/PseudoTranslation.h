#pragma once

#include <QStringList>
#include <QTranslator>

class QWidget;

// A translation into no language: every text comes back between brackets, its vowels accented
// and 40% longer, with the placeholders kept. Installed before the windows are made, it shows
// which texts do not go through the translation and which do not fit when translated.
class PseudoTranslator : public QTranslator
{
public:
    static QString pseudo(const QString &source);

    QString translate(const char *context, const char *sourceText, const char *disambiguation,
                      int n) const override;
    bool isEmpty() const override { return false; }
};

// Installed for as long as it lives; a fixture that makes windows in its constructor takes it
// as its first base, so that the windows are made in the pseudo-language.
struct PseudoTranslationInstalled
{
    PseudoTranslationInstalled();
    ~PseudoTranslationInstalled();
    PseudoTranslator translator;
};

// What a window shows that is not translated or is cut off: its title, its menus, and the
// texts, tool tips and accessible names of every control it shows. Texts made only of these
// words (the players' names, card faces) and of digits and signs need no translation.
QStringList untranslatedOrCutTexts(QWidget *window, const QStringList &names = {});
