#pragma once

#include <QLocale>
#include <QString>

// The player's language: the program's translation and Qt's own (file dialogs, standard
// buttons), chosen at start from the system's languages in their usual order (LANGUAGE,
// LC_ALL, LC_MESSAGES, LANG), and the help files written in it. English, the language of the
// sources, is the fallback for a language the program does not know and for any text a
// translation lacks.
namespace Language {

// Installs the translations of the first of the locale's languages that the program knows.
void install(const QLocale &locale = QLocale::system());
// The language in use, as "de"; "en" before install() or when none of the player's is known.
QString current();
// The path of a data file in the language in use ("Twelve.de.rtf" for "Twelve.rtf") where
// the program comes with one, else of the file itself.
QString localisedDataFile(const QString &name);

}
