/*
 * Writes and reads a line-based text form: a header line, records made of a tag and key=value
 * fields with one blank before each, and a last record "end". The writer appends to one string.
 * The reader cuts its text into lines, parses a whole record into fields_ and hands the fields out
 * in file order through take(), so reads must come in the order of writing, between record() and
 * end(). Input that departs from the form throws RecordError, and the caller's variable is set
 * only after its checks have passed.
 */
#include "common/KeyValueFile.h"

#include "engine/Cp1252.h"

#include <charconv>
#include <cmath>
#include <cstdio>

namespace {

// Escapes quotes, backslashes and control characters, so that a text can neither break its line
// nor close its quotes early; Unquote reverses this. A byte 0x01 becomes \x01, while bytes from
// 0x80 up pass unchanged, which leaves UTF-8 intact.
void AppendQuoted(std::string& out, const std::string& text)
{
    out += '"';
    for (char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        switch (c) {
        case '\\':
            out += "\\\\";
            break;
        case '"':
            out += "\\\"";
            break;
        case '\r':
            out += "\\r";
            break;
        case '\n':
            out += "\\n";
            break;
        case '\t':
            out += "\\t";
            break;
        default:
            if (byte < 0x20 || byte == 0x7F) {
                char hex[8];
                std::snprintf(hex, sizeof hex, "\\x%02X", byte);
                out += hex;
            } else {
                out += c;
            }
        }
    }
    out += '"';
}

template <class Real>
Real ParseReal(std::string_view token, const std::string& what)
{
    Real value = 0;
    // from_chars stops at the first character it cannot use, so without the pointer check "1.5x"
    // would pass as 1.5. It also accepts "inf" and "nan", which isfinite turns away.
    const auto result = std::from_chars(token.data(), token.data() + token.size(), value);
    if (result.ec != std::errc() || result.ptr != token.data() + token.size() || !std::isfinite(value))
        throw RecordError(what + " is not a finite number");
    return value;
}

// On entry i stands on the opening quote, on return just behind the closing one, where record()
// goes on.
std::string Unquote(std::string_view line, std::size_t& i)
{
    std::string text;
    ++i; // opening quote
    while (true) {
        if (i >= line.size())
            throw RecordError("a text has no closing quote");
        const char c = line[i++];
        if (c == '"')
            break;
        // AppendQuoted escapes these bytes, so a raw one was not written by it.
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F)
            throw RecordError("a text holds a control character");
        if (c != '\\') {
            text += c;
            continue;
        }
        if (i >= line.size())
            throw RecordError("a text ends in a lone backslash");
        const char escaped = line[i++];
        switch (escaped) {
        case '\\':
        case '"':
            text += escaped;
            break;
        case 'r':
            text += '\r';
            break;
        case 'n':
            text += '\n';
            break;
        case 't':
            text += '\t';
            break;
        case 'x': {
            unsigned value = 0;
            const char* begin = line.data() + i;
            // Exactly two hex digits are needed: \x41 gives "A", while for \x4G from_chars stops
            // after one digit and the pointer check fails.
            if (i + 2 > line.size() || std::from_chars(begin, begin + 2, value, 16).ptr != begin + 2)
                throw RecordError("a text holds a bad \\x escape");
            text += static_cast<char>(value);
            i += 2;
            break;
        }
        default:
            throw RecordError("a text holds an unknown escape");
        }
    }
    // Checked on the decoded text, so the extra characters of escapes do not count towards the
    // limit.
    if (Utf8Length(text) > MaxRecordTextCharacters)
        throw RecordError("a text is longer than " + std::to_string(MaxRecordTextCharacters) + " characters");
    return text;
}

} // namespace

std::string QuotedKey(std::string_view key)
{
    return "\"" + std::string(key) + "\"";
}

int ParseWholeNumber(std::string_view token, const std::string& key)
{
    int value = 0;
    const auto result = std::from_chars(token.data(), token.data() + token.size(), value);
    // A number too large for int sets ec as well and gets the same message.
    if (result.ec != std::errc() || result.ptr != token.data() + token.size())
        throw RecordError(QuotedKey(key) + " is not a whole number");
    return value;
}

double ParseDouble(std::string_view token, const std::string& what)
{
    return ParseReal<double>(token, what);
}

float ParseSingle(std::string_view token, const std::string& what)
{
    return ParseReal<float>(token, what);
}

void AppendNumber(std::string& out, double value)
{
    char buffer[32];
    // Without a precision, to_chars writes the shortest text that reads back as the same value,
    // whatever the locale.
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    out.append(buffer, result.ptr);
}

void AppendNumber(std::string& out, float value)
{
    char buffer[32];
    // Stays in float on purpose: 0.1f is written as 0.1, but widened to double it would become
    // 0.10000000149011612.
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    out.append(buffer, result.ptr);
}

// ---- Writing ----

RecordWriter::RecordWriter(const RecordFormat& format) : out_(format.header)
{
    out_ += "\r\n";
}

std::string& RecordWriter::field(const char* key)
{
    out_ += ' ';
    out_ += key;
    out_ += '=';
    // The caller appends the value right behind the "=".
    return out_;
}

void RecordWriter::number(const char* key, double& value)
{
    AppendNumber(field(key), value);
}

// The two limits matter only on reading, where RecordReader::single checks them.
void RecordWriter::single(const char* key, float& value, float, float)
{
    AppendNumber(field(key), value);
}

void RecordWriter::text(const char* key, std::string& value)
{
    AppendQuoted(field(key), value);
}

void RecordWriter::name(const char* key, const char* expected)
{
    AppendQuoted(field(key), expected);
}

std::string RecordWriter::finish()
{
    out_ += "end\r\n";
    // Moves the text out, so the writer is used up after this call.
    return std::move(out_);
}

// ---- Reading ----

RecordReader::RecordReader(const std::string& text, const RecordFormat& format) : format_(format)
{
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = text.find('\n', start);
        if (end == std::string::npos)
            end = text.size();
        std::string_view line(text.data() + start, end - start);
        if (!line.empty() && line.back() == '\r')
            line.remove_suffix(1);
        // The lines are views into text, not copies, so the caller's string must outlive the
        // reader.
        lines_.push_back(line);
        start = end + 1;
    }
}

std::string_view RecordReader::nextLine()
{
    if (line_ >= lines_.size())
        throw RecordError("the file ends too early");
    return lines_[line_++];
}

void RecordReader::header()
{
    const std::string_view first = nextLine();
    // The family is compared before the full header, so that a foreign file and another version of
    // the same kind get different messages.
    if (first.substr(0, format_.family.size()) != format_.family)
        throw RecordError("this is not a " + std::string(format_.fileKind) + " of this program");
    if (first != format_.header)
        throw RecordError("the file has a version this program cannot read");
}

void RecordReader::finish()
{
    // The last line is read as a record without fields, so a field behind "end" is refused; after
    // it only empty lines may follow.
    record("end");
    end();
    while (line_ < lines_.size())
        if (!nextLine().empty())
            throw RecordError("text after the end of the " + std::string(format_.content));
}

void RecordReader::record(const char* tag)
{
    const std::string_view line = nextLine();
    // A line that is only a tag has no blank: i is npos, found takes the whole line and the loop
    // is skipped.
    std::size_t i = line.find(' ');
    const std::string found(line.substr(0, i));
    fields_.clear();
    next_ = 0;
    // Each round starts with i on the blank before a field. In p n=3 t="a b" the first round
    // stores n with 3 and stops at the next blank; the second stores t with its quoted text, blank
    // included, and reaches the end of the line.
    while (i != std::string_view::npos && i < line.size()) {
        ++i; // the blank before a field
        const std::size_t equals = line.find('=', i);
        if (equals == std::string_view::npos)
            throw RecordError("a field has no \"=\"");
        Field field;
        field.key = std::string(line.substr(i, equals - i));
        i = equals + 1;
        if (i < line.size() && line[i] == '"') {
            field.value = Unquote(line, i);
            field.quoted = true;
        } else {
            const std::size_t blank = line.find(' ', i);
            field.value = std::string(line.substr(i, blank == std::string_view::npos ? blank : blank - i));
            i = blank;
        }
        fields_.push_back(std::move(field));
        // Only a quoted value can end on something else, as in t="a"b; an unquoted one runs up to
        // the next blank.
        if (i != std::string_view::npos && i < line.size() && line[i] != ' ')
            throw RecordError("fields must be separated by one blank");
    }
    // Compared after the fields were parsed, so a malformed line reports its field error before a
    // wrong tag.
    if (found != tag)
        throw RecordError("expected a record " + QuotedKey(tag) + ", found " + QuotedKey(found));
}

void RecordReader::end()
{
    // Fields nobody took are an error; the message names the first of them.
    if (next_ != fields_.size())
        throw RecordError("unknown field " + QuotedKey(fields_[next_].key));
}

// Hands out the next field, which must have this key and the expected quoting, so n="3" does not
// pass as a number. The view points into fields_ and is valid until the next record().
std::string_view RecordReader::take(const char* key, bool quoted)
{
    if (next_ >= fields_.size())
        throw RecordError("missing field " + QuotedKey(key));
    const Field& field = fields_[next_++];
    if (field.key != key)
        throw RecordError("expected field " + QuotedKey(key) + ", found " + QuotedKey(field.key));
    if (field.quoted != quoted)
        throw RecordError(quoted ? QuotedKey(key) + " must be a text in quotes" : QuotedKey(key) + " must not be quoted");
    return field.value;
}

int RecordReader::wholeNumber(const char* key)
{
    return ParseWholeNumber(take(key, false), key);
}

void RecordReader::integer(const char* key, int& value, int min, int max)
{
    const int read = wholeNumber(key);
    if (read < min || read > max)
        throw RecordError(QuotedKey(key) + " is out of range");
    value = read;
}

void RecordReader::flag(const char* key, bool& value)
{
    const std::string_view token = take(key, false);
    // Compared as text, so "01" is refused although it would parse as a number.
    if (token != "0" && token != "1")
        throw RecordError(QuotedKey(key) + " is not 0 or 1");
    value = token == "1";
}

void RecordReader::number(const char* key, double& value)
{
    value = ParseDouble(take(key, false), QuotedKey(key));
}

void RecordReader::number(const char* key, double& value, double min, double max)
{
    const double read = ParseDouble(take(key, false), QuotedKey(key));
    // Both limits are allowed values. NaN would slip through these comparisons, but ParseDouble
    // has already refused it.
    if (read < min || read > max)
        throw RecordError(QuotedKey(key) + " is out of range");
    value = read;
}

void RecordReader::single(const char* key, float& value, float min, float max)
{
    const float read = ParseSingle(take(key, false), QuotedKey(key));
    if (read < min || read > max)
        throw RecordError(QuotedKey(key) + " is out of range");
    value = read;
}

void RecordReader::text(const char* key, std::string& value)
{
    value = std::string(take(key, true));
}

void RecordReader::name(const char* key, const char* expected)
{
    if (take(key, true) != expected)
        throw RecordError("expected " + std::string(key) + " " + QuotedKey(expected));
}

void RecordReader::index(const char* key, int number)
{
    // The stored number must equal the one the caller has counted to, so a skipped, repeated or
    // reordered entry is noticed.
    if (wholeNumber(key) != number)
        throw RecordError("expected " + QuotedKey(key) + " " + std::to_string(number));
}
