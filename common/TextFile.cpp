/*
 * Carries small data files from disk to single values and back. Reading checks and loads the raw
 * bytes, decodes them to UTF-8, cuts the text into lines and lets FieldReader split those into
 * values, which the parse functions then check and convert. Writing runs the other way: the Data
 * functions form the values, and the finished text is encoded and saved. Failures come back as
 * false, with a reason text from the file functions. The only state kept between calls is the
 * fixed date.
 */
#include "common/TextFile.h"

#include "engine/Cp1252.h"

#include <QFile>
#include <QFileInfo>
#include <QLocale>

#include <cctype>
#include <cstring>

namespace {

// The shell's text files hold a few thousand lines at most; a larger file is not one of them.
constexpr qint64 MaxTextFileBytes = 64LL * 1024 * 1024;

// Starts out invalid, so Today() follows the clock until FixToday sets a valid date.
QDate fixedToday;

std::string trimBlanks(const std::string& s)
{
    const auto first = s.find_first_not_of(" \t");
    if (first == std::string::npos)
        return {};
    const auto last = s.find_last_not_of(" \t");
    return s.substr(first, last - first + 1);
}

// Splits one line into its comma-separated values, honouring double quotes.
void appendLineFields(const std::string& line, std::vector<std::string>& fields)
{
    // Without this return the loop below would report a blank line as one empty value.
    if (trimBlanks(line).empty())
        return;
    std::size_t i = 0;
    // Each pass takes one value. A comma at the end of the line leads to one more pass, so "1,2,"
    // gives "1", "2" and an empty value.
    while (true) {
        while (i < line.size() && (line[i] == ' ' || line[i] == '\t'))
            ++i;
        std::string field;
        if (i < line.size() && line[i] == '"') {
            const auto close = line.find('"', i + 1);
            // An unclosed quote takes the rest of the line, commas and trailing blanks included;
            // moving i to the end makes the comma search fail and ends the line.
            if (close == std::string::npos) {
                field = line.substr(i + 1);
                i = line.size();
            } else {
                field = line.substr(i + 1, close - i - 1);
                i = close + 1;
            }
            // The search starts behind the closing quote, so a comma inside the quotes does not
            // split the value. A doubled quote is no escape: "a""b" yields just a.
            const auto comma = line.find(',', i);
            fields.push_back(field);
            if (comma == std::string::npos)
                return;
            i = comma + 1;
        } else {
            const auto comma = line.find(',', i);
            field = line.substr(i, comma == std::string::npos ? std::string::npos : comma - i);
            fields.push_back(trimBlanks(field));
            if (comma == std::string::npos)
                return;
            i = comma + 1;
        }
    }
}

} // namespace

bool ReadCp1252File(const std::string& path, std::string& text, std::string& error)
{
    QByteArray bytes;
    if (!ReadFileBytes(path, MaxTextFileBytes, "File too large", bytes, error))
        return false;
    text = Cp1252ToUtf8(std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
    return true;
}

bool ReadFileBytes(const std::string& path, qint64 maxBytes, const std::string& tooLarge, QByteArray& bytes,
                   std::string& error)
{
    const QString name = QString::fromStdString(path);
    const QFileInfo info(name);
    if (!info.isFile()) {
        error = info.exists() ? "Not a file" : "File not found";
        return false;
    }
    // Tested before opening, so that a file already too large is not loaded into memory.
    if (info.size() > maxBytes) {
        error = tooLarge;
        return false;
    }
    QFile file(name);
    if (!file.open(QIODevice::ReadOnly)) {
        error = file.errorString().toStdString();
        return false;
    }
    bytes = file.readAll();
    // readAll reports no failure through its result, so an interrupted read shows only here.
    if (file.error() != QFileDevice::NoError) {
        error = file.errorString().toStdString();
        return false;
    }
    return true;
}

bool SaveCp1252File(const std::string& path, const std::string& text, std::string& error)
{
    return SaveFileBytes(path, Utf8ToCp1252(text), error);
}

std::string ReadableExcerpt(const std::string& text, int shownCharacters)
{
    QString shown = QString::fromStdString(text);
    // Must be noted before truncate, which removes the evidence. With a limit of 40, a longer text
    // comes out as 43 characters, dots included.
    const bool cut = shown.size() > shownCharacters;
    shown.truncate(shownCharacters);
    for (QChar& c : shown)
        if (!c.isPrint())
            c = QLatin1Char('?');
    if (cut)
        shown += QStringLiteral("...");
    return shown.toStdString();
}

std::vector<std::string> SplitLines(const std::string& text)
{
    std::vector<std::string> lines;
    std::string current;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '\r' || c == '\n') {
            lines.push_back(current);
            current.clear();
            // Takes CR LF as one line end; otherwise the LF would add an empty line.
            if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n')
                ++i;
        } else {
            current += c;
        }
    }
    if (!current.empty())
        lines.push_back(current);
    return lines;
}

FieldReader::FieldReader(const std::vector<std::string>& lines, std::size_t firstLine)
{
    for (std::size_t i = firstLine; i < lines.size(); ++i) {
        appendLineFields(lines[i], fields_);
        // Only the newly added entries get i, so both vectors stay equally long. Lines "1,2", ""
        // and "3" give 0, 0, 2.
        lineOfField_.resize(fields_.size(), i);
    }
}

bool FieldReader::next(std::string& field)
{
    if (pos_ >= fields_.size())
        return false;
    field = fields_[pos_++];
    return true;
}

bool ParseNumberField(const std::string& field, double& value)
{
    const std::string s = trimBlanks(field);
    std::size_t i = 0;
    if (i < s.size() && (s[i] == '+' || s[i] == '-'))
        ++i;
    std::size_t digits = 0;
    bool point = false;
    for (; i < s.size(); ++i) {
        if (std::isdigit(static_cast<unsigned char>(s[i])))
            ++digits;
        else if (s[i] == '.' && !point)
            point = true;
        else
            break;
    }
    // Digits on either side of the point count, so "-.5" passes while "." and "+" fail.
    if (digits == 0)
        return false;
    if (i < s.size() && std::strchr("EeDd", s[i]) != nullptr) {
        ++i;
        if (i < s.size() && (s[i] == '+' || s[i] == '-'))
            ++i;
        std::size_t exponentDigits = 0;
        for (; i < s.size() && std::isdigit(static_cast<unsigned char>(s[i])); ++i)
            ++exponentDigits;
        if (exponentDigits == 0)
            return false;
    }
    // Anything left over rejects the field: "1.2.3" stops at its second point.
    if (i != s.size())
        return false;
    bool overflow = false;
    // Assigned even on overflow, so callers may use value only when the result is true.
    value = Val(s, overflow);
    return !overflow;
}

bool ParseIntegerField(const std::string& field, int& value)
{
    double number = 0;
    if (!ParseNumberField(field, number))
        return false;
    bool overflow = false;
    value = CInt(number, overflow);
    return !overflow;
}

std::string DataNumber(double value, Precision precision)
{
    return GeneralFormat(value, precision, GeneralStyle{false, true, '.'});
}

std::string DataInteger(int value)
{
    return std::to_string(value);
}

std::string DataFlag(bool flag)
{
    return flag ? "-1" : "0";
}

std::string DataString(const std::string& text)
{
    return "\"" + text + "\"";
}

bool IsWritableNumber(const std::string& dataNumber)
{
    return dataNumber != NonFiniteText;
}

std::string TextInteger(int value)
{
    return Str(value) + " ";
}

QDate Today()
{
    return fixedToday.isValid() ? fixedToday : QDate::currentDate();
}

void FixToday(QDate date)
{
    fixedToday = date;
}

std::string ShortDateText(QDate date)
{
    return QLocale().toString(date, QLocale::ShortFormat).toStdString();
}
