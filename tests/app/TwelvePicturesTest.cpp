/*
 * Checks the Twelve table artwork. Each PNG must load at its logical size and at twice the density
 * with an alpha channel. The frames must be transparent where a card shows through and opaque on
 * their outline. TwelveTablePictures must letter the buttons and notices, differently under the
 * pseudo-translation. resource builds the Qt resource path for a scale, and devicePixel maps
 * logical points into dense images.
 */
#include "PseudoTranslation.h"
#include "TwelveTablePictures.h"

#include <QImage>
#include <QRect>
#include <QString>
#include <gtest/gtest.h>
#include <utility>
#include <vector>

namespace {

constexpr int DenseScale = 2;

QString resource(const QString &name, int scale)
{
    const QString dense = scale == 1 ? QString() : QStringLiteral("@%1x").arg(scale);
    return QStringLiteral(":/twelve/") + name + dense + QStringLiteral(".png");
}

// The pixel of a picture drawn at `scale` that lies under the logical pixel `at`.
QPoint devicePixel(QPoint at, int scale)
{
    // Takes the centre of the scale × scale block: logical (7, 0) becomes (15, 1) at scale 2, and
    // stays (7, 0) at scale 1 since 1 / 2 is 0.
    return at * scale + QPoint(scale / 2, scale / 2);
}

}

TEST(TwelvePictures, EachComesAtItsSizeAndTwiceAsDense)
{
    const struct
    {
        const char *name;
        QSize size;
    } pictures[] = {
        {"BidPlus1", {94, 25}},   {"BidPlus5", {94, 25}},      {"BidAtAllCosts", {94, 25}},
        {"BidNoMore", {94, 25}},  {"ButtonPanel", {113, 137}}, {"EndOfRound", {329, 105}},
        {"GameOver", {329, 105}}, {"RunFrame", {15, 30}},      {"AuctionFrame", {88, 114}},
        {"Bid1", {89, 67}},       {"Bid2", {89, 67}},          {"Bid3", {89, 67}},
        {"Bid4", {89, 67}},
    };
    for (const auto &picture : pictures) {
        for (const int scale : {1, DenseScale}) {
            const QString path = resource(QString::fromLatin1(picture.name), scale);
            const QImage image(path);
            // A resource that fails to load gives an empty image, which fails this size check.
            EXPECT_EQ(image.size(), picture.size * scale) << qPrintable(path);
            EXPECT_TRUE(image.hasAlphaChannel()) << qPrintable(path);
        }
    }
}

// The frames lie over cards that must show through whole, and their outline must be solid.
TEST(TwelvePictures, FramesAreClearOverTheCardAndSolidOnTheirEdge)
{
    // AuctionFrame's two clear rectangles form a cross covering the card except 4-pixel squares at
    // its corners, where the corners are round.
    const struct
    {
        const char *name;
        std::vector<QRect> clear; // logical pixels that show the card below
        std::vector<QPoint> edge; // logical pixels on the outline
    } frames[] = {
        {"RunFrame", {QRect(3, 3, 9, 24)}, {{0, 15}, {14, 15}, {7, 0}, {7, 29}}},
        // The card lies at (8, 8), 71 x 96 with round corners.
        {"AuctionFrame",
         {QRect(8, 12, 71, 88), QRect(12, 8, 63, 96)},
         {{44, 0}, {0, 57}, {87, 57}, {44, 113}, {3, 3}, {84, 110}}},
    };
    for (const auto &frame : frames) {
        for (const int scale : {1, DenseScale}) {
            const QString path = resource(QString::fromLatin1(frame.name), scale);
            const QImage image(path);
            ASSERT_FALSE(image.isNull()) << qPrintable(path);
            for (const QRect &logical : frame.clear) {
                // QRect(3, 3, 9, 24) at scale 2 becomes (6, 6, 18, 48). The loops include bottom()
                // and right(), since QRect's right edge is left + width - 1.
                const QRect area(logical.topLeft() * scale, logical.size() * scale);
                for (int y = area.top(); y <= area.bottom(); ++y)
                    for (int x = area.left(); x <= area.right(); ++x)
                        ASSERT_EQ(qAlpha(image.pixel(x, y)), 0)
                            << qPrintable(path) << " at " << x << "," << y;
            }
            for (const QPoint logical : frame.edge) {
                const QPoint at = devicePixel(logical, scale);
                EXPECT_EQ(qAlpha(image.pixel(at)), 255)
                    << qPrintable(path) << " at " << at.x() << "," << at.y();
            }
        }
    }
}

// The artwork carries no words; the table letters its buttons and notices in the player's
// language, a longer translation in a smaller font.
TEST(TwelvePictures, ButtonsAndNoticesAreLetteredInThePlayersLanguage)
{
    for (const auto &[name, size] :
         {std::pair{"BidAtAllCosts", QSize(94, 25)}, std::pair{"BidNoMore", QSize(94, 25)},
          std::pair{"EndOfRound", QSize(329, 105)}, std::pair{"GameOver", QSize(329, 105)}}) {
        SCOPED_TRACE(name);
        // The artwork and both renderings are converted to the same premultiplied format, so the
        // comparisons below compare pixels of like images.
        const QImage bare = QImage(resource(QString::fromLatin1(name), DenseScale))
                                .convertToFormat(QImage::Format_ARGB32_Premultiplied);
        TwelveTablePictures english;
        // The ratio is set to the dense scale so the rendering should match the @2x artwork, which
        // the size check below confirms.
        english.setRatio(DenseScale);
        const QImage inEnglish = english.picture(QString::fromLatin1(name), size)
                                     .toImage()
                                     .convertToFormat(QImage::Format_ARGB32_Premultiplied);
        QImage translated;
        {
            // The inner scope keeps the pseudo-translation to this one rendering, so the next
            // name's English rendering is not affected.
            PseudoTranslationInstalled pseudo;
            TwelveTablePictures pictures;
            pictures.setRatio(DenseScale);
            translated = pictures.picture(QString::fromLatin1(name), size)
                             .toImage()
                             .convertToFormat(QImage::Format_ARGB32_Premultiplied);
        }
        EXPECT_EQ(inEnglish.size(), bare.size());
        EXPECT_NE(inEnglish, bare) << "lettered";
        EXPECT_NE(translated, inEnglish) << "in the language in use";
    }
}
