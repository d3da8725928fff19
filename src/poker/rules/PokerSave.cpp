/*
 * Turns a game's score into a fixed layout of little-endian 32-bit fields, the ten hand counts and
 * then the money, and back again, and saves or loads it as a whole file. Failures reach the caller
 * as a FileError carrying a translated reason and the path.
 */
#include "PokerSave.h"

#include "FileError.h"
#include "FileLimits.h"
#include "PokerGame.h"
#include "WholeFile.h"

#include <QCoreApplication>
#include <QtEndian>
#include <algorithm>
#include <limits>

namespace PokerSave {

namespace {

constexpr int FieldSize = 4;

void putField(QByteArray &bytes, std::int64_t value)
{
    using Limits = std::numeric_limits<qint32>;
    // Values outside 32 bits are stored as the nearest limit: 3,000,000,000 is saved as
    // 2,147,483,647.
    const auto stored = qint32(std::clamp<std::int64_t>(value, Limits::min(), Limits::max()));
    char field[FieldSize];
    qToLittleEndian(stored, field);
    bytes.append(field, FieldSize);
}

std::int64_t field(const QByteArray &bytes, int index)
{
    // Fields 0 to 9 are the hand counts and field 10 the money, each at byte offset index * 4,
    // sign-extended to 64 bits.
    return qFromLittleEndian<qint32>(bytes.constData() + index * FieldSize);
}

QString fileMessage(const QString &problem, const QString &path)
{
    return problem + QStringLiteral(":\n") + path;
}

}

QString withExtension(const QString &path)
{
    const qsizetype folderEnd = path.lastIndexOf(QLatin1Char('/'));
    const qsizetype dot = path.lastIndexOf(QLatin1Char('.'));
    // A dot counts only after the last slash: games/save.txt becomes games/save plus Extension,
    // while games/a.b/save keeps its whole name.
    return (dot > folderEnd ? path.left(dot) : path) + QLatin1String(Extension);
}

QByteArray encode(const PokerGame &game)
{
    const PokerScore &score = game.score();
    QByteArray bytes;
    bytes.reserve(FileSize);
    for (const std::int64_t count : score.HandCounts)
        putField(bytes, count);
    // While a stake is outstanding it is added back, so the file holds the money from before that
    // stake was taken.
    putField(bytes, score.Money + (game.stakeOutstanding() ? PokerGame::Stake : 0));
    return bytes;
}

std::optional<PokerScore> decode(const QByteArray &bytes)
{
    if (bytes.size() < FileSize)
        return std::nullopt;
    PokerScore score;
    for (int rank = 0; rank < HandRankCount; ++rank)
        score.HandCounts[rank] = field(bytes, rank);
    score.Money = field(bytes, HandRankCount);
    return score;
}

void saveGame(const QString &path, PokerGame &game)
{
    writeWholeFile(path, encode(game));
    // If writeWholeFile throws, markSaved is skipped and the game stays unsaved.
    game.markSaved();
}

void loadGame(const QString &path, PokerGame &game)
{
    const WholeFileRead file = readWholeFile(path, FileLimits::MaxPokerSaveSize);
    switch (file.outcome) {
    case WholeFileRead::Missing:
        throw FileError(
            fileMessage(QCoreApplication::translate("PokerSave", "File not found"), path));
    case WholeFileRead::Unreadable:
        throw FileError(
            fileMessage(QCoreApplication::translate("PokerSave", "Cannot read file"), path));
    case WholeFileRead::TooLarge:
        throw FileError(
            fileMessage(QCoreApplication::translate("PokerSave", "File too large"), path));
    case WholeFileRead::Read:
        break;
    }
    const std::optional<PokerScore> score = decode(file.bytes);
    if (!score)
        throw FileError(
            fileMessage(QCoreApplication::translate("PokerSave", "Read beyond end of file"), path));
    // The game is restored only after a full decode, so a failing file leaves it unchanged.
    game.restore(*score);
}

}
