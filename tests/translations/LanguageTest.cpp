/*
 * Tests Language's choice of locale: a known language translates both the program's and Qt's
 * texts, an unknown one falls back to English with its plural forms, the manual is the language's
 * own where one exists, and the language follows the environment variables in a fixed order. The
 * environment case runs this same executable as a child process per case and reads the language it
 * prints. The fixture puts English back after each test, since the other tests read English texts.
 */
#include "Language.h"
#include "TempDataDir.h"

#include <QCoreApplication>
#include <QProcess>
#include <gtest/gtest.h>

namespace {

class LanguageTest : public TempDataDir
{
protected:
    ~LanguageTest() override { Language::install(QLocale(QLocale::English)); }
};

// A count of -1 asks for no plural form.
QString translate(const char *context, const char *source, int n = -1)
{
    return QCoreApplication::translate(context, source, nullptr, n);
}

}

TEST_F(LanguageTest, AKnownLanguageTranslatesTheProgramAndQtsOwnTexts)
{
    // A locale with a region, de_AT, is reduced to its language, "de".
    Language::install(QLocale(QStringLiteral("de_AT")));
    EXPECT_EQ(Language::current(), "de");
    EXPECT_EQ(translate("GolfWindow", "Game"), "Spiel");
    EXPECT_EQ(translate("GolfWindow", "Stock: %n cards", 1), "Talon: 1 Karte");
    // The standard buttons of Qt's own dialogs.
    EXPECT_EQ(translate("QPlatformTheme", "Cancel"), "Abbrechen");

    Language::install(QLocale(QStringLiteral("pl_PL")));
    EXPECT_EQ(translate("GolfWindow", "Game"), "Gra");
    // Polish has its own forms for a few and many: 3 gives "karty", 5 gives "kart".
    EXPECT_EQ(translate("GolfWindow", "Stock: %n cards", 3), "Talia: 3 karty");
    EXPECT_EQ(translate("GolfWindow", "Stock: %n cards", 5), "Talia: 5 kart");
    EXPECT_EQ(translate("QPlatformTheme", "Cancel"), "Anuluj");
}

TEST_F(LanguageTest, AnUnknownLanguageFallsBackToEnglishWithItsPlurals)
{
    // Russian has no translation file, so English is chosen.
    Language::install(QLocale(QStringLiteral("ru_RU")));
    EXPECT_EQ(Language::current(), "en");
    EXPECT_EQ(translate("GolfWindow", "Game"), "Game");
    // The English file holds plural forms, so a count of 1 reads "card" though the source says
    // "cards".
    EXPECT_EQ(translate("GolfWindow", "Stock: %n cards", 1), "Stock: 1 card");
    EXPECT_EQ(translate("GolfWindow", "Stock: %n cards", 0), "Stock: 0 cards");
}

TEST_F(LanguageTest, TheManualIsTheLanguagesWhereItComesWithOne)
{
    // Only Twelve comes with a Hungarian manual, so Golf falls back to the English file.
    writeDataFile("Twelve.rtf", "{\\rtf1 English}");
    writeDataFile("Twelve.hu.rtf", "{\\rtf1 Magyar}");
    writeDataFile("Golf.rtf", "{\\rtf1 English}");
    Language::install(QLocale(QStringLiteral("hu_HU")));
    EXPECT_EQ(Language::localisedDataFile("Twelve.rtf"), dataPath("Twelve.hu.rtf"));
    EXPECT_EQ(Language::localisedDataFile("Golf.rtf"), dataPath("Golf.rtf"));
    Language::install(QLocale(QLocale::English));
    EXPECT_EQ(Language::localisedDataFile("Twelve.rtf"), dataPath("Twelve.rtf"));
}

// Run in a child process with the environment of each case: prints the language chosen.
TEST(LanguageChild, PrintsTheLanguageChosenFromTheEnvironment)
{
    // Skipped in a normal run; it only prints the line its parent reads.
    if (qEnvironmentVariableIsEmpty("KOVRA_LANGUAGE_CHILD"))
        GTEST_SKIP() << "runs only as the child of the test below";
    Language::install();
    std::printf("language=%s\n", qPrintable(Language::current()));
}

TEST(LanguageFromEnvironment, FollowsLanguageThenLcAllThenLcMessagesThenLang)
{
    const struct
    {
        QStringList environment;
        QString language;
    } cases[] = {
        {{"LANGUAGE=de", "LANG=en_US.UTF-8"}, "de"},
        {{"LANG=hu_HU.UTF-8"}, "hu"},
        {{"LANGUAGE=ru:pl:de", "LANG=de_DE.UTF-8"}, "pl"},
        {{"LC_ALL=fr_FR.UTF-8", "LC_MESSAGES=it_IT.UTF-8", "LANG=de_DE.UTF-8"}, "fr"},
        {{"LC_MESSAGES=cs_CZ.UTF-8", "LANG=de_DE.UTF-8"}, "cs"},
        {{"LANG=ru_RU.UTF-8"}, "en"},
        {{"LANG=C"}, "en"},
    };
    for (const auto &c : cases) {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        // The four variables are cleared first so the machine's own settings cannot leak into a
        // case; then only the case's settings are set.
        for (const char *name : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"})
            environment.remove(QString::fromLatin1(name));
        for (const QString &setting : c.environment)
            environment.insert(setting.section('=', 0, 0), setting.section('=', 1));
        environment.insert("KOVRA_LANGUAGE_CHILD", "1");
        QProcess child;
        child.setProcessEnvironment(environment);
        // The same test binary is started, filtered down to the child test.
        child.start(QCoreApplication::applicationFilePath(), {"--gtest_filter=LanguageChild.*"});
        ASSERT_TRUE(child.waitForFinished(30000));
        const QString output = QString::fromLocal8Bit(child.readAllStandardOutput());
        // Matched with contains, since the child's output also holds Google Test's own lines. In
        // "ru:pl:de" Russian is skipped as unknown and Polish, the next entry, wins.
        EXPECT_TRUE(output.contains("language=" + c.language + '\n'))
            << c.environment.join(' ').toStdString() << ": " << output.toStdString();
    }
}
