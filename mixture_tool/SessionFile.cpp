#include "mixture_tool/SessionFile.h"

#include "mixture_tool/Bench9Data.h"
#include "mixture_tool/NumberText.h"
#include "mixture_tool/ResultRecord.h"
#include "mixture_tool/TextFile.h"
#include "mixture_tool/UnitTables.h"

#include <algorithm>
#include <array>
#include <cfloat>
#include <climits>
#include <cmath>
#include <cstdint>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

namespace Bench9 {

namespace {

constexpr const char* Crlf = "\r\n";
constexpr int IgnoredValuesPerComponent = 4;
constexpr std::size_t MaxSessionBytes = 64 * 1024;
// A hand-edited count is followed as far as the file goes, but never further than this.
constexpr int MaxComponentBlocks = 1000;

bool hasOuterBlank(const std::string& text)
{
    return !text.empty() && (text.front() == ' ' || text.back() == ' ' || text.front() == '\t' ||
                             text.back() == '\t');
}

bool isBlankOnly(const std::string& text)
{
    return text.find_first_not_of(" \t") == std::string::npos;
}

// A text field: quoted when a reader would otherwise split it at a comma or strip its
// blanks. A quote cannot be written inside a quoted field and becomes an apostrophe; a line
// break would end the field and becomes a blank.
std::string textForm(std::string text)
{
    std::replace(text.begin(), text.end(), '\r', ' ');
    std::replace(text.begin(), text.end(), '\n', ' ');
    bool quoted = text.find_first_of(",\"") != std::string::npos ||
                  (hasOuterBlank(text) && !isBlankOnly(text));
    if (!quoted)
        return text;
    std::replace(text.begin(), text.end(), '"', '\'');
    return '"' + text + '"';
}

// Fields of a session text: each ends at a comma or a line end, blanks around it are
// skipped, and a field that begins with a double quote runs to the closing quote on its
// line (the writer never puts a line break into a field). A field without its closing
// quote, and one that refuse() is called for, is noted with its line as unreadable. A read
// past the end of the text notes where the text ended.
class FieldReader {
public:
    explicit FieldReader(std::string_view text) : text_(text) {}

    // The next field; nothing at the end of the text or for a quoted field left open.
    std::optional<std::string> field()
    {
        if (ranOut())
            return std::nullopt;
        skip(" \t");
        fieldLine_ = line_;
        fieldStart_ = pos_;
        std::string value;
        if (pos_ < text_.size() && text_[pos_] == '"') {
            const std::size_t close = text_.find_first_of("\"\r\n", pos_ + 1);
            if (close == std::string_view::npos || text_[close] != '"') {
                pos_ = fieldEnd_ = std::min(close, text_.size());
                refuse();
                endLine();
                return std::nullopt;
            }
            value = std::string(text_.substr(pos_ + 1, close - pos_ - 1));
            pos_ = std::min(text_.find_first_of(",\r\n", close + 1), text_.size());
        } else {
            std::size_t end = std::min(text_.find_first_of(",\r\n", pos_), text_.size());
            value = trimmed(text_.substr(pos_, end - pos_));
            pos_ = end;
        }
        fieldEnd_ = pos_;
        endField();
        return value;
    }

    // The rest of the current line, whole.
    std::optional<std::string> line()
    {
        if (ranOut())
            return std::nullopt;
        std::size_t end = std::min(text_.find_first_of("\r\n", pos_), text_.size());
        std::string value(text_.substr(pos_, end - pos_));
        pos_ = end;
        endLine();
        return value;
    }

    // Notes the field just read as unreadable: its line number and text, once for a line.
    void refuse()
    {
        if (!unreadable_.empty() && unreadable_.back().first == fieldLine_)
            return;
        unreadable_.emplace_back(fieldLine_, trimmed(text_.substr(fieldStart_, fieldEnd_ - fieldStart_)));
    }

    // The first line that a read found missing, or the last field's line when no line end
    // follows that field (a file cut inside its last line); 0 while neither happened.
    int missingLine() const
    {
        if (endLine_ == 0 && text_.find_first_of("\r\n", fieldStart_) == std::string_view::npos)
            return fieldLine_;
        return endLine_;
    }

    // The lines of the text: every line end counts, and a last line without one.
    int lineCount() const
    {
        int lines = 0;
        for (std::size_t k = 0; k < text_.size(); ++k)
            if (text_[k] == '\n' || (text_[k] == '\r' && (k + 1 == text_.size() || text_[k + 1] != '\n')))
                ++lines;
        const bool lastLineEnded = !text_.empty() && (text_.back() == '\n' || text_.back() == '\r');
        return text_.empty() || lastLineEnded ? lines : lines + 1;
    }

    // The unreadable lines before a line, as "line N: text" with the text shown readable.
    std::vector<std::string> unreadableBefore(int line) const
    {
        std::vector<std::string> shown;
        for (const auto& [number, text] : unreadable_)
            if (number < line)
                shown.push_back("line " + std::to_string(number) + ": " + ShownExcerpt(text));
        return shown;
    }

private:
    bool ranOut()
    {
        if (pos_ < text_.size())
            return false;
        if (endLine_ == 0)
            endLine_ = line_;
        return true;
    }
    void skip(std::string_view characters)
    {
        while (pos_ < text_.size() && characters.find(text_[pos_]) != std::string_view::npos)
            ++pos_;
    }
    void endField()
    {
        if (pos_ < text_.size() && text_[pos_] == ',')
            ++pos_;
        else
            endLine();
    }
    void endLine()
    {
        const std::size_t before = pos_;
        if (pos_ < text_.size() && text_[pos_] == '\r')
            ++pos_;
        if (pos_ < text_.size() && text_[pos_] == '\n')
            ++pos_;
        if (pos_ > before)
            ++line_;
    }
    static std::string trimmed(std::string_view s)
    {
        std::size_t first = s.find_first_not_of(" \t");
        if (first == std::string_view::npos)
            return "";
        std::size_t last = s.find_last_not_of(" \t");
        return std::string(s.substr(first, last - first + 1));
    }

    std::string_view text_;
    std::size_t pos_ = 0;
    int line_ = 1;               // line of pos_, from 1
    int fieldLine_ = 1;          // line and bytes of the field read last
    std::size_t fieldStart_ = 0, fieldEnd_ = 0;
    int endLine_ = 0;            // line at which a read found the text ended
    std::vector<std::pair<int, std::string>> unreadable_;  // line, text
};

// A number; a field that is no number is noted as unreadable.
std::optional<double> numberField(FieldReader& reader)
{
    std::optional<std::string> field = reader.field();
    if (!field)
        return std::nullopt;
    std::optional<double> value = ParseNumberField(*field);
    if (!value)
        reader.refuse();
    return value;
}

// value when it is a whole number within [low, high].
std::optional<int> wholeNumberIn(std::optional<double> value, int low, int high)
{
    if (!value || *value != std::floor(*value) || *value < low || *value > high)
        return std::nullopt;
    return int(*value);
}

// A whole number within [low, high]; a field that holds anything else is noted as unreadable.
// The writer never stores such a value in the fields read this way.
std::optional<int> integerField(FieldReader& reader, int low, int high)
{
    std::optional<double> value = numberField(reader);
    std::optional<int> whole = wholeNumberIn(value, low, high);
    if (value && !whole)
        reader.refuse();
    return whole;
}

// A molar mass or density: finite, not negative, within the single range.
std::optional<float> singleField(FieldReader& reader)
{
    std::optional<double> value = numberField(reader);
    if (!value || *value < 0 || *value > FLT_MAX)
        return std::nullopt;
    return float(*value);
}

template <typename T>
void assignIf(T& target, const std::optional<T>& value)
{
    if (value)
        target = *value;
}

// The values a session file carries, taken from the program-wide ones. A file is read into
// such a copy, which replaces the program-wide values only when the file is complete.
struct SessionValues {
    int restoreOption = RestoreOption;
    int toolMode = ToolMode;
    int componentCount = ComponentCount;
    double mixtureVolume = MixtureVolume;
    bool percentMode = PercentMode;
    int mixtureKind = MixtureKind;
    std::array<std::string, MaxComponents + 1> componentFormula = ComponentFormula;
    std::array<float, MaxComponents + 1> componentMolarMass = ComponentMolarMass;
    std::array<float, MaxComponents + 1> componentDensity = ComponentDensity;
    int currentQuantity = CurrentQuantity;
    std::array<int, QuantityCount + 1> currentUnit = CurrentUnit;
    std::string molarMassFormula = MolarMassFormula;

    void apply() const
    {
        RestoreOption = restoreOption;
        ToolMode = toolMode;
        ComponentCount = componentCount;
        MixtureVolume = mixtureVolume;
        PercentMode = percentMode;
        MixtureKind = mixtureKind;
        ComponentFormula = componentFormula;
        ComponentMolarMass = componentMolarMass;
        ComponentDensity = componentDensity;
        CurrentQuantity = currentQuantity;
        CurrentUnit = currentUnit;
        MolarMassFormula = molarMassFormula;
    }
};

void readComponent(FieldReader& reader, SessionValues& values, int i)
{
    std::optional<std::string> formula = reader.field();
    std::optional<float> molarMass = singleField(reader);
    std::optional<float> density = singleField(reader);
    for (int k = 0; k < IgnoredValuesPerComponent; ++k)
        reader.field();
    if (i > MaxComponents)
        return;
    assignIf(values.componentFormula[i], formula);
    assignIf(values.componentMolarMass[i], molarMass);
    assignIf(values.componentDensity[i], density);
}

} // namespace

bool IsToolMode(int mode)
{
    switch (mode) {
    case ToolNone: case ToolUnits: case ToolMolarMass:
    case 21: case 22: case 23: case 25: case 26:
        return true;
    default:
        return false;
    }
}

std::string SessionText(const QDate& today)
{
    int n = std::clamp(ComponentCount, MinComponents, MaxComponents);
    std::string text;
    auto line = [&text](const std::string& value) { text += value + Crlf; };
    line(PrintForm(RestoreOption));
    line(DateText(today));
    line(PrintForm(ToolMode));
    line(PrintForm(n));
    line(PrintForm(MixtureVolume));
    line(PrintForm(PercentMode ? -1 : 0));
    line(PrintForm(MixtureKind));
    for (int i = 1; i <= n; ++i) {
        line(textForm(ComponentFormula[i]));
        line(WriteForm(ComponentMolarMass[i]));
        line(WriteForm(ComponentDensity[i]));
        line(WriteForm(0.0f));
        line(WriteForm(0.0f));
        line(WriteForm(0));
        line(WriteForm(0));
    }
    line(WriteForm(CurrentQuantity));
    for (int q = 1; q <= QuantityCount; ++q)
        line(PrintForm(CurrentUnit[q]));
    if (MolarMassFormula.empty())
        MolarMassFormula = " ";
    line(textForm(MolarMassFormula));
    return text;
}

std::string WriteSessionFile(const std::string& path, const QDate& today)
{
    return WriteTextFile(path, SessionText(today));
}

namespace {

// The component blocks of a file whose count is no mixture's (a hand edit): as many as the
// file's length holds (43 + 7 N lines), so that the values after them are read from their own
// lines; else as many as the count says, within reason, or as the current count.
int componentBlocks(std::optional<double> count, int lineCount, int currentCount)
{
    // Lines 1 to 7, the quantity, its units and the formula.
    constexpr int LinesWithoutBlocks = 7 + 1 + QuantityCount + 1, LinesPerBlock = 3 + IgnoredValuesPerComponent;
    const int blockLines = lineCount - LinesWithoutBlocks;
    if (blockLines >= 0 && blockLines % LinesPerBlock == 0)
        return blockLines / LinesPerBlock;
    if (std::optional<int> whole = wholeNumberIn(count, INT16_MIN, INT16_MAX))
        return std::clamp(*whole, 0, MaxComponentBlocks);
    return currentCount;
}

void readSession(FieldReader& reader, SessionValues& values)
{
    assignIf(values.restoreOption, integerField(reader, 0, 1));
    reader.line();  // date of saving

    std::optional<int> toolMode = integerField(reader, ToolNone, 99);
    if (toolMode && IsToolMode(*toolMode))
        values.toolMode = *toolMode;
    else if (toolMode)
        reader.refuse();

    std::optional<double> written = numberField(reader);
    std::optional<int> count = wholeNumberIn(written, MinComponents, MaxComponents);
    if (count)
        values.componentCount = *count;
    else if (written)
        reader.refuse();
    const int blocks = count ? *count : componentBlocks(written, reader.lineCount(), values.componentCount);

    std::optional<double> volume = numberField(reader);
    if (volume && *volume > 0)
        values.mixtureVolume = *volume;
    std::optional<int> percent = integerField(reader, -1, 0);
    if (percent)
        values.percentMode = *percent == -1;
    assignIf(values.mixtureKind, integerField(reader, 0, 5));

    for (int i = 1; i <= blocks; ++i)
        readComponent(reader, values, i);

    assignIf(values.currentQuantity, integerField(reader, 1, QuantityCount));
    for (int q = 1; q <= QuantityCount; ++q)
        assignIf(values.currentUnit[q], integerField(reader, 0, UnitCount(q)));
    assignIf(values.molarMassFormula, reader.field());
}

// Lines of a damaged file named in a message at most; a binary file could fill the screen.
constexpr std::size_t ShownLines = 5;

std::string unreadableLines(const std::vector<std::string>& unreadable)
{
    std::string text;
    for (std::size_t k = 0; k < std::min(unreadable.size(), ShownLines); ++k)
        text += "\r\n" + unreadable[k];
    if (unreadable.size() > ShownLines)
        text += "\r\n...";
    return text;
}

} // namespace

SessionReport ReadSessionFile(const std::string& path, bool optionsOnly)
{
    SessionReport report;
    std::optional<std::string> text = ReadTextFile(path, MaxSessionBytes);
    if (!text)
        return report;
    report.readable = true;
    // The whole file is read also for its start option alone: a file that ends early gives
    // none of its values, not even that one.
    FieldReader reader(*text);
    SessionValues values;
    readSession(reader, values);
    report.endLine = reader.missingLine();
    report.complete = report.endLine == 0;
    // A line cut short is named as the end, not as unreadable.
    report.unreadable = reader.unreadableBefore(report.complete ? INT_MAX : report.endLine);
    if (!report.complete)
        return report;
    if (optionsOnly)
        RestoreOption = values.restoreOption;
    else
        values.apply();
    return report;
}

std::string SessionReadMessage(const std::string& path, const SessionReport& report)
{
    if (!report.readable)
        return "";
    if (!report.complete) {
        std::string text = "The session file " + path + " ends early, at line " + std::to_string(report.endLine) +
                           ": nothing of it was loaded, every value stays as it was.";
        if (!report.unreadable.empty())
            text += "\r\nThese lines hold no valid value either:" + unreadableLines(report.unreadable);
        return text;
    }
    if (report.unreadable.empty())
        return "";
    return "These lines of the session file " + path + " hold no valid value; their values stay as they were:" +
           unreadableLines(report.unreadable);
}

} // namespace Bench9
