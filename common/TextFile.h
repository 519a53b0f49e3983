// Reading a whole file, saving text as Windows-1252 (through FileSave.h), and the shell's
// small text files (projects, experimental data, record files): Windows-1252 on disk, UTF-8
// in the program; lines ended by CR LF; values separated by line ends or commas, strings in
// double quotes; numbers with "." as decimal point.
#pragma once

#include "common/FileSave.h"
#include "engine/NumberFormat.h"

#include <QByteArray>
#include <QDate>

#include <cstddef>
#include <string>
#include <vector>

// The whole file decoded to UTF-8; false with a reason when it cannot be read (missing,
// a folder, unreadable, larger than the shell's text files can be).
bool ReadCp1252File(const std::string& path, std::string& text, std::string& error);
// The bytes of a regular file of at most maxBytes; tooLarge is the reason for a larger one.
bool ReadFileBytes(const std::string& path, qint64 maxBytes, const std::string& tooLarge, QByteArray& bytes,
                   std::string& error);

// Writes text (UTF-8) as Windows-1252 with SaveFileBytes.
bool SaveCp1252File(const std::string& path, const std::string& text, std::string& error);

// The lines of a text; CR LF, LF and a lone CR each end a line; a final line end starts no
// further line.
std::vector<std::string> SplitLines(const std::string& text);

// Text of a file as a message or a preview shows it: characters that do not print (the bytes
// of a damaged or binary file) become "?", and a text longer than shownCharacters is cut and
// ends in "...".
std::string ReadableExcerpt(const std::string& text, int shownCharacters = 40);

// The values of the lines from a given line on, one at a time: values are separated by
// commas or line ends; blanks around a value are dropped; a value in double quotes loses
// the quotes and may hold commas (text after the closing quote up to the next separator is
// dropped); empty lines hold no value.
class FieldReader {
public:
    FieldReader(const std::vector<std::string>& lines, std::size_t firstLine);
    // The next value; false at the end of the lines.
    bool next(std::string& field);
    // Number of values left.
    std::size_t remaining() const { return fields_.size() - pos_; }
    // The line (counted from 1) of the value last returned; 0 before the first.
    std::size_t lineNumber() const { return pos_ == 0 ? 0 : lineOfField_[pos_ - 1] + 1; }

private:
    std::vector<std::string> fields_;
    std::vector<std::size_t> lineOfField_; // index into the lines
    std::size_t pos_ = 0;
};

// A value that is a whole decimal number ("-1", ".5", "2.", "1.5E-03", "1D2"): optional sign,
// digits with at most one ".", optional exponent. false for anything else, the empty text
// included.
bool ParseNumberField(const std::string& field, double& value);
// A number field that is a whole number within the 16-bit range after half-to-even rounding.
bool ParseIntegerField(const std::string& field, int& value);

// Data-line forms: numbers with "." and without blanks (the general format with at most 7 or
// 15 significant digits), whole numbers, flags -1 / 0, strings in double quotes. A NaN or
// infinity gives NonFiniteText, which IsWritableNumber rejects.
std::string DataNumber(double value, Precision precision);
std::string DataInteger(int value);
std::string DataFlag(bool flag);
std::string DataString(const std::string& text);
bool IsWritableNumber(const std::string& dataNumber);
// Text-line form of a whole number: a blank (or the minus sign) in front and a blank behind.
std::string TextInteger(int value);

// Today's date; tests fix it with FixToday (an invalid date returns to the clock).
QDate Today();
void FixToday(QDate date);
// A date in the short date format of the program's locale (QLocale()).
std::string ShortDateText(QDate date);
