/*
 * Loads the program's translation and Qt's own for a locale, and remembers the language it settled
 * on; that language then picks the localised data files. install replaces any translator from an
 * earlier call and falls back to the program's English translation when the locale has none. It
 * takes the language in use from the translator that loaded, and Qt's translation then follows
 * that language rather than the locale. current and localisedDataFile read the stored language, so
 * before install they see English.
 */
#include "Language.h"

#include "DataDir.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QTranslator>

namespace {

const QString ProgramTranslations = QStringLiteral(":/i18n");
const QString English = QStringLiteral("en");

QString &languageInUse()
{
    // A function-local static, so the value exists before any call to install.
    static QString language = English;
    return language;
}

// The program's translator and Qt's. A new installation replaces the last, so that a test
// may switch languages.
QTranslator *programTranslator = nullptr;
QTranslator *qtTranslator = nullptr;

// Any translator already in the slot is removed and deleted first, so a failed load leaves the
// slot empty and returns false. The folders are tried in order, and the first one that loads wins.
bool installOne(QTranslator *&slot, const QLocale &locale, const QString &file,
                const QStringList &folders)
{
    if (slot) {
        QCoreApplication::removeTranslator(slot);
        delete slot;
        slot = nullptr;
    }
    for (const QString &folder : folders) {
        // Parented to the application so an installed translator lives as long as it does; one
        // that fails to load is deleted at once.
        auto *translator = new QTranslator(QCoreApplication::instance());
        if (translator->load(locale, file, QStringLiteral("_"), folder)) {
            QCoreApplication::installTranslator(translator);
            slot = translator;
            return true;
        }
        delete translator;
    }
    return false;
}

}

namespace Language {

void install(const QLocale &locale)
{
    const QString program = QStringLiteral("kovra");
    // English has a translation too: its plural forms.
    if (!installOne(programTranslator, locale, program, {ProgramTranslations}))
        installOne(programTranslator, QLocale(QLocale::English), program, {ProgramTranslations});
    // A language such as "de_DE" is cut at the first underscore to "de". When neither load
    // succeeded, English stands.
    languageInUse() = programTranslator
        ? programTranslator->language().section(QLatin1Char('_'), 0, 0)
        : English;
    // An empty language name also falls back to English.
    if (languageInUse().isEmpty())
        languageInUse() = English;
    // Qt's own texts in the same language: from Qt's folder, or beside a portable copy.
    installOne(qtTranslator, QLocale(languageInUse()), QStringLiteral("qtbase"),
               {QLibraryInfo::path(QLibraryInfo::TranslationsPath),
                QCoreApplication::applicationDirPath() + QStringLiteral("/translations")});
}

QString current()
{
    return languageInUse();
}

QString localisedDataFile(const QString &name)
{
    // In English the plain file is used without looking for a localised one.
    if (languageInUse() != English) {
        const QFileInfo info(name);
        const QString localised
            = DataFile(QStringLiteral("%1.%2.%3")
                           .arg(info.completeBaseName(), languageInUse(), info.suffix()));
        // When no localised file exists, the plain one is used.
        if (QFileInfo::exists(localised))
            return localised;
    }
    return DataFile(name);
}

}
