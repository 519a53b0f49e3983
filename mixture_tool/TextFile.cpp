/*
 * Moves texts between memory and disk, converting the encoding at that border, and makes pieces of
 * damaged text fit for a message. Failures come back as values: an error text from writing,
 * nullopt from reading.
 */
#include "mixture_tool/TextFile.h"

#include "common/FileSave.h"
#include "engine/Cp1252.h"

#include <QFile>
#include <QString>

namespace Bench9 {

std::string WriteTextFile(const std::string& path, const std::string& text)
{
    std::string error;
    return SaveFileBytes(path, Utf8ToCp1252(text), error) ? std::string() : error;
}

std::optional<std::string> ReadTextFile(const std::string& path, std::size_t maxBytes)
{
    QFile file(QString::fromStdString(path));
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    QByteArray bytes = file.read(qint64(maxBytes));
    // An empty array from read can mean an empty file or a failure; only the error state tells
    // them apart.
    if (file.error() != QFileDevice::NoError)
        return std::nullopt;
    return Cp1252ToUtf8(std::string_view(bytes.constData(), std::size_t(bytes.size())));
}

std::string ShownExcerpt(const std::string& text, int maxCharacters)
{
    QString shown = QString::fromStdString(text);
    if (shown.size() > maxCharacters)
        shown = shown.left(maxCharacters) + QStringLiteral("...");
    for (QChar& c : shown)
        if (!c.isPrint())
            c = QLatin1Char('?');
    return shown.toStdString();
}

} // namespace Bench9
