// The manuals in every language: each reads, and holds the English manual's paragraphs with
// the same headings, lists and keys in the same places.
#include "RtfReader.h"

#include <QDir>
#include <QTextBlock>
#include <QTextDocument>
#include <gtest/gtest.h>

namespace {

// The paragraphs' formats in order: a translation keeps the layout, only its words change.
QStringList paragraphShapes(const QString &path)
{
    QTextDocument document;
    EXPECT_EQ(readRtfFile(path, document), WholeFileRead::Read) << path.toStdString();
    QStringList shapes;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        const QTextBlockFormat format = block.blockFormat();
        shapes << QStringLiteral("%1 %2 %3 tabs %4")
                      .arg(format.alignment())
                      .arg(format.leftMargin())
                      .arg(format.textIndent())
                      .arg(block.text().count(u'\t'));
    }
    return shapes;
}

}

TEST(Manuals, EveryLanguageHasAllThreeLaidOutAsTheEnglish)
{
    const QDir assets(QStringLiteral(ASSETS_DIR));
    const QStringList languages{"cs", "de", "es", "fr", "hu", "it", "nl", "pl"};
    for (const QString manual : {"Twelve", "Golf", "Poker"}) {
        const QStringList english = paragraphShapes(assets.filePath(manual + ".rtf"));
        ASSERT_GT(english.size(), 20) << manual.toStdString();
        for (const QString &language : languages) {
            const QString path = assets.filePath(QStringLiteral("%1.%2.rtf").arg(manual, language));
            ASSERT_TRUE(QFileInfo::exists(path)) << path.toStdString();
            EXPECT_EQ(paragraphShapes(path), english) << path.toStdString();
        }
    }
}
