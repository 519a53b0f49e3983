// Key-value files: our own versioned text formats that carry a whole chart (2D diagram
// files, 3D design files).
//
// Layout, UTF-8, every line ended by CR LF: a first line naming the kind and version
// ("ORVA 2D diagram, version 1"), then one record a line, a tag and key=value fields in a
// fixed order separated by one blank, and last the record "end". Numbers use "." and the
// shortest form that reads back to the same value; texts stand in double quotes with \\, \",
// \r, \n, \t and \xHH for other control characters.
//
// RecordWriter and RecordReader offer the same operations, so that one function template per
// record writes and reads it. The reader is strict: a missing or unknown field, a field out
// of order, a value out of its range, a number that is not finite, a text of more than
// MaxRecordTextCharacters characters, a short file or text after "end" throw a RecordError;
// ParseRecords turns it into an error text naming the line.
#pragma once

#include <cstddef>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

inline constexpr int MaxRecordTextCharacters = 10000;

struct RecordError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// What the first line and the messages of a format say.
struct RecordFormat {
    std::string_view header;  // "ORVA 2D diagram, version 1"
    std::string_view family;  // the header up to its version number: "ORVA 2D diagram, version "
    std::string_view fileKind; // "diagram file"
    std::string_view content;  // "diagram", in "text after the end of the diagram"
};

// The key in double quotes, as the messages name it.
std::string QuotedKey(std::string_view key);
// The number a whole token spells; what names it in the error.
int ParseWholeNumber(std::string_view token, const std::string& key);
double ParseDouble(std::string_view token, const std::string& what);
float ParseSingle(std::string_view token, const std::string& what);
// The shortest text that reads back to the same value.
void AppendNumber(std::string& out, double value);
void AppendNumber(std::string& out, float value);

class RecordWriter {
public:
    explicit RecordWriter(const RecordFormat& format);

    void record(const char* tag) { out_ += tag; }
    void end() { out_ += "\r\n"; }
    void integer(const char* key, int& value, int, int) { field(key) += std::to_string(value); }
    template <class Known>
    void code(const char* key, int& value, Known)
    {
        field(key) += std::to_string(value);
    }
    void anyCode(const char* key, int& value) { field(key) += std::to_string(value); }
    void flag(const char* key, bool& value) { field(key) += value ? '1' : '0'; }
    void number(const char* key, double& value);
    void number(const char* key, double& value, double, double) { number(key, value); }
    void single(const char* key, float& value, float, float);
    void text(const char* key, std::string& value);
    void name(const char* key, const char* expected);
    void index(const char* key, int number) { field(key) += std::to_string(number); }
    template <class T>
    void count(const char* key, std::vector<T>& items, int)
    {
        field(key) += std::to_string(items.size());
    }

    // The whole text, closed by the record "end".
    std::string finish();

protected:
    std::string& field(const char* key);
    std::string out_;
};

class RecordReader {
public:
    RecordReader(const std::string& text, const RecordFormat& format);

    std::size_t lineNumber() const { return line_; }
    // The first line: the format's header, else an error that tells a foreign file from a
    // newer version.
    void header();
    // The record "end" and nothing but empty lines behind it.
    void finish();

    void record(const char* tag);
    void end();
    void integer(const char* key, int& value, int min, int max);
    template <class Known>
    void code(const char* key, int& value, Known known)
    {
        const int read = wholeNumber(key);
        if (!known(read))
            throw RecordError("unknown code " + std::to_string(read) + " for " + QuotedKey(key));
        value = read;
    }
    void anyCode(const char* key, int& value) { value = wholeNumber(key); }
    void flag(const char* key, bool& value);
    void number(const char* key, double& value);
    void number(const char* key, double& value, double min, double max);
    void single(const char* key, float& value, float min, float max);
    void text(const char* key, std::string& value);
    void name(const char* key, const char* expected);
    void index(const char* key, int number);
    template <class T>
    void count(const char* key, std::vector<T>& items, int max)
    {
        const int read = wholeNumber(key);
        if (read < 0 || read > max)
            throw RecordError(QuotedKey(key) + " " + std::to_string(read) + " is more than " + std::to_string(max));
        items.resize(read);
    }

protected:
    std::string_view nextLine();
    std::string_view take(const char* key, bool quoted);
    int wholeNumber(const char* key);

private:
    struct Field {
        std::string key;
        std::string value;
        bool quoted = false;
    };

    RecordFormat format_;
    std::vector<std::string_view> lines_;
    std::size_t line_ = 0;
    std::vector<Field> fields_;
    std::size_t next_ = 0;
};

// Reads the header, runs read(), which reads the records with reader, and the end; false
// with "Line N: reason" when a RecordError is thrown.
template <class Read>
bool ParseRecords(RecordReader& reader, std::string& error, Read read)
{
    try {
        reader.header();
        read();
        reader.finish();
        return true;
    } catch (const RecordError& e) {
        error = "Line " + std::to_string(reader.lineNumber()) + ": " + e.what();
        return false;
    }
}
