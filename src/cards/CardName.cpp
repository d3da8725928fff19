/*
 * Turns a card id into its spoken name in the player's language, such as "Queen of hearts". It
 * looks the rank and suit up in two tables of English words and fills them into a translated
 * pattern, so each language can set its own word order.
 */
#include "CardName.h"

#include "CardId.h"

#include <QCoreApplication>
#include <array>

QString cardName(int id)
{
    // QT_TRANSLATE_NOOP only marks the words for extraction. The table holds English, and the
    // translate calls below look it up. Index 0 is Two, so the order must follow CardId::rankOf.
    static constexpr std::array<const char *, CardId::RankCount> ranks{
        QT_TRANSLATE_NOOP("CardName", "Two"),   QT_TRANSLATE_NOOP("CardName", "Three"),
        QT_TRANSLATE_NOOP("CardName", "Four"),  QT_TRANSLATE_NOOP("CardName", "Five"),
        QT_TRANSLATE_NOOP("CardName", "Six"),   QT_TRANSLATE_NOOP("CardName", "Seven"),
        QT_TRANSLATE_NOOP("CardName", "Eight"), QT_TRANSLATE_NOOP("CardName", "Nine"),
        QT_TRANSLATE_NOOP("CardName", "Ten"),   QT_TRANSLATE_NOOP("CardName", "Jack"),
        QT_TRANSLATE_NOOP("CardName", "Queen"), QT_TRANSLATE_NOOP("CardName", "King"),
        QT_TRANSLATE_NOOP("CardName", "Ace")};
    // The order must follow CardId::suitOf: index 0 clubs through index 3 hearts.
    static constexpr std::array<const char *, 4> suits{
        QT_TRANSLATE_NOOP("CardName", "clubs"), QT_TRANSLATE_NOOP("CardName", "diamonds"),
        QT_TRANSLATE_NOOP("CardName", "spades"), QT_TRANSLATE_NOOP("CardName", "hearts")};
    //: A card: rank (%1) and suit (%2), as in "Queen of hearts".
    return QCoreApplication::translate("CardName", "%1 of %2")
        .arg(QCoreApplication::translate("CardName", ranks[CardId::rankOf(id)]),
             QCoreApplication::translate("CardName", suits[CardId::suitOf(id)]));
}
