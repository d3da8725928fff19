/*
 * Wraps the statistics IniFile and, when the file cannot be read, puts it aside and begins a new
 * record. The constructor records whether the file was set aside and whether writing must be
 * refused. problem turns that state into a message for the player, and save writes nothing while
 * writing is refused. StatisticsOpener opens a new StatisticsFile for each use and tells a problem
 * only once per opener. Its count runs one update step and turns a FileError into a message.
 */
#include "StatisticsFile.h"

#include "DataDir.h"
#include "FileError.h"
#include "WholeFile.h"

#include <QCoreApplication>
#include <QFileInfo>

QString StatisticsFile::defaultPath()
{
    return UserFile(QStringLiteral("Statistics.ini"));
}

StatisticsFile::StatisticsFile(const QString &path)
    : file(path)
{
    // A readable file is used as it is.
    if (!file.unreadable())
        return;
    // An empty path from setAside means there is no set-aside copy, and writing is then refused.
    aside = setAside(path);
    cannotWrite = aside.isEmpty();
    // The file is opened again at the same path so the record starts afresh. If it still cannot be
    // read, writing is refused as well.
    file = IniFile(path);
    cannotWrite = cannotWrite || file.unreadable();
}

QString StatisticsFile::problem() const
{
    if (cannotWrite)
        return QCoreApplication::translate(
                   "StatisticsFile",
                   "The statistics file %1 cannot be read, so no game is counted "
                   "until it is mended or removed.")
            .arg(file.path());
    if (!aside.isEmpty())
        return QCoreApplication::translate(
                   "StatisticsFile",
                   "The statistics file could not be read, so it was put aside as %1 "
                   "and a new record begins.")
            .arg(QFileInfo(aside).fileName());
    return {};
}

qint64 StatisticsFile::count(const QString &section, const QString &key, qint64 def) const
{
    // At most 18 digits, so any accepted value fits a qint64: 10^18 - 1 is below 2^63.
    constexpr qsizetype MostDigits = 18;
    const QByteArray stored = file.readBytes(section, key, {});
    // Only a leading minus and plain digits are accepted; "+5", " 5", "-" or an empty value give
    // def.
    const bool negative = stored.startsWith('-');
    const QByteArray digits = negative ? stored.mid(1) : stored;
    if (digits.isEmpty() || digits.size() > MostDigits)
        return def;
    for (const char digit : digits)
        if (digit < '0' || digit > '9')
            return def;
    const qint64 value = digits.toLongLong();
    return negative ? -value : value;
}

void StatisticsFile::setCount(const QString &section, const QString &key, qint64 value)
{
    file.writeInteger(section, key, value);
}

QString StatisticsFile::text(const QString &section, const QString &key) const
{
    return file.readString(section, key, {});
}

void StatisticsFile::setText(const QString &section, const QString &key, const QString &value)
{
    file.writeString(section, key, value);
}

void StatisticsFile::erase(const QString &section)
{
    file.eraseSection(section);
}

void StatisticsFile::save() const
{
    // With writing refused, nothing is saved, so the unreadable file at the path is left as it
    // was.
    if (!cannotWrite)
        file.save();
}

StatisticsOpener::StatisticsOpener(QString path)
    : path(std::move(path))
{ }

StatisticsFile StatisticsOpener::open()
{
    StatisticsFile file(path);
    // told keeps this opener to the first problem it meets.
    if (!told && tell && !file.problem().isEmpty()) {
        told = true;
        tell(file.problem());
    }
    return file;
}

void StatisticsOpener::count(const std::function<void(StatisticsFile &)> &step)
{
    // A FileError from opening the file or from the step is shown through tell when tell is set,
    // and is otherwise dropped.
    try {
        StatisticsFile file = open();
        step(file);
    } catch (const FileError &error) {
        if (tell)
            tell(error.message());
    }
}
