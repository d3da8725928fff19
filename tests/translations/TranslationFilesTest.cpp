// The translation files as a translator leaves them: every entry finished, and every
// translation keeping the placeholders of its source.
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QXmlStreamReader>
#include <gtest/gtest.h>

namespace {

// One message of a translation file; a plain message holds one translation, a plural one holds one
// per numerus form.
struct Message
{
    QString context;
    QString source;
    bool numerus = false;
    // The type attribute of the translation element; it is empty once the entry is finished.
    QString translationType;
    QStringList translations;
};

struct TranslationFile
{
    QString language;
    QList<Message> messages;
};

// Reads a file as a stream: the context comes from each name element and a message is reset at
// each message element. A plain message is appended when its translation is read, a plural one at
// the end of its translation, once all its forms are collected.
TranslationFile readTs(const QString &path)
{
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
    QXmlStreamReader xml(&file);
    TranslationFile ts;
    QString context;
    Message message;
    while (!xml.atEnd()) {
        xml.readNext();
        // readElementText consumes a plain translation's end element, so only plural messages
        // reach this check.
        if (xml.isEndElement() && xml.name() == u"translation" && message.numerus)
            ts.messages << message;
        if (!xml.isStartElement())
            continue;
        const auto name = xml.name();
        if (name == u"TS") {
            // The TS root's language attribute, later compared with the two letters of the file
            // name.
            ts.language = xml.attributes().value(QLatin1String("language")).toString();
        } else if (name == u"name") {
            context = xml.readElementText();
        } else if (name == u"message") {
            message
                = {context, {}, xml.attributes().value(QLatin1String("numerus")) == u"yes", {}, {}};
        } else if (name == u"source") {
            message.source = xml.readElementText();
        } else if (name == u"translation") {
            message.translationType = xml.attributes().value(QLatin1String("type")).toString();
            if (!message.numerus) {
                message.translations << xml.readElementText();
                ts.messages << message;
            }
        } else if (name == u"numerusform") {
            message.translations << xml.readElementText();
        }
    }
    // A parse error is reported, and the messages read up to that point are still returned.
    EXPECT_FALSE(xml.hasError()) << path.toStdString() << ": " << xml.errorString().toStdString();
    return ts;
}

// %1 to %99 and %n, sorted: the same placeholders in any order.
QStringList placeholders(const QString &text)
{
    // Up to two digits: "%2 of %1" gives ["%1", "%2"], so a translation may reorder placeholders
    // but not drop or add one.
    static const QRegularExpression placeholder(QStringLiteral("%(\\d{1,2}|n)"));
    QStringList found;
    for (const QRegularExpressionMatch &match : placeholder.globalMatch(text))
        found << match.captured();
    found.sort();
    return found;
}

QStringList tsFiles()
{
    // Only kovra_*.ts files, sorted by name.
    return QDir(QStringLiteral(TRANSLATIONS_DIR))
        .entryList({QStringLiteral("kovra_*.ts")}, QDir::Files, QDir::Name);
}

}

TEST(TranslationFiles, EveryLanguageIsThere)
{
    EXPECT_EQ(
        tsFiles(),
        QStringList({"kovra_cs.ts", "kovra_de.ts", "kovra_en.ts", "kovra_es.ts", "kovra_fr.ts",
                     "kovra_hu.ts", "kovra_it.ts", "kovra_nl.ts", "kovra_pl.ts"}));
}

TEST(TranslationFiles, EveryEntryIsFinishedAndKeepsItsPlaceholders)
{
    // Polish and Czech tell one, a few and many apart; Hungarian uses one form after numbers.
    const QHash<QString, int> pluralForms{{"cs", 3}, {"pl", 3}, {"hu", 1}};
    for (const QString &name : tsFiles()) {
        const TranslationFile ts = readTs(QStringLiteral(TRANSLATIONS_DIR "/") + name);
        // The two letters after "kovra_".
        const QString language = name.mid(6, 2);
        EXPECT_EQ(ts.language, language) << name.toStdString();
        EXPECT_FALSE(ts.messages.isEmpty()) << name.toStdString();
        for (const Message &message : ts.messages) {
            const std::string where = QStringLiteral("%1 %2: \"%3\"")
                                          .arg(name, message.context, message.source)
                                          .toStdString();
            // A non-empty type marks an entry a translator has not finished or that is no longer
            // in use.
            EXPECT_TRUE(message.translationType.isEmpty())
                << where << " is " << message.translationType.toStdString();
            // English keeps no singular messages, since the source texts already serve as English.
            if (language == u"en")
                EXPECT_TRUE(message.numerus) << where << ": English keeps only plural forms";
            if (message.numerus)
                EXPECT_EQ(message.translations.size(), pluralForms.value(language, 2)) << where;
            for (const QString &translation : message.translations) {
                EXPECT_FALSE(translation.isEmpty()) << where;
                // Every form keeps the source's placeholders, so Hungarian's single form must
                // still hold %n.
                EXPECT_EQ(placeholders(translation), placeholders(message.source))
                    << where << " -> \"" << translation.toStdString() << "\"";
            }
        }
    }
}
