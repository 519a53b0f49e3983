#include "mixture_tool/MolarMass.h"

#include "mixture_tool/ElementTable.h"
#include "mixture_tool/NumberText.h"

#include "engine/Cp1252.h"

#include <algorithm>
#include <optional>
#include <vector>

namespace Bench9 {

namespace {

constexpr int16_t Invalid = -1;
constexpr std::size_t MaxStoredCharacters = 50;
constexpr std::size_t MaxCountDigits = 3;
constexpr unsigned char LastNonSmallCode = 96;  // codes above are small letters (and the like)

enum class CharClass { Capital, Small, Digit };

struct StoredChar {
    char c;
    CharClass cls;
};

struct Token {
    std::string symbol;  // one or two characters
    float count;
};

bool isDigit(char c) { return c >= '0' && c <= '9'; }
bool isCapital(char c) { return c >= 'A' && c <= 'Z'; }
bool isSmall(char c) { return static_cast<unsigned char>(c) > LastNonSmallCode; }

std::string withoutAll(std::string text, char removed)
{
    for (std::size_t at = text.find(removed); at != std::string::npos; at = text.find(removed)) {
        int position = int(Utf8Length(std::string_view(text).substr(0, at))) + 1;
        text = DeleteSubstring(text, position, 1, false);
    }
    return text;
}

std::string trimmedBlanks(const std::string& text)
{
    std::size_t first = text.find_first_not_of(' ');
    if (first == std::string::npos)
        return "";
    return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

// A "." whose nearest characters other than blanks are digits on both sides: a hydrate point
// or a decimal count, which removing the point would turn into a wrong count.
bool hasPointBetweenDigits(const std::string& text)
{
    for (std::size_t at = text.find('.'); at != std::string::npos; at = text.find('.', at + 1)) {
        if (at == 0)
            continue;
        std::size_t before = text.find_last_not_of(' ', at - 1);
        std::size_t after = text.find_first_not_of(' ', at + 1);
        if (before != std::string::npos && after != std::string::npos && isDigit(text[before]) &&
            isDigit(text[after]))
            return true;
    }
    return false;
}

bool smallLetterAfterBlankOrDigit(const std::string& s)
{
    for (std::size_t i = 0; i + 1 < s.size(); ++i)
        if (isSmall(s[i + 1]) && (s[i] == ' ' || isDigit(s[i])))
            return true;
    return false;
}

// The characters other than blanks with their class; nullopt for a character that no
// formula holds, or for too many of them.
std::optional<std::vector<StoredChar>> scan(const std::string& s)
{
    std::vector<StoredChar> stored;
    for (char c : s) {
        if (c == ' ')
            continue;
        if (isCapital(c))
            stored.push_back({c, CharClass::Capital});
        else if (isSmall(c))
            stored.push_back({c, CharClass::Small});
        else if (isDigit(c))
            stored.push_back({c, CharClass::Digit});
        else
            return std::nullopt;
    }
    if (stored.size() > MaxStoredCharacters)
        return std::nullopt;
    return stored;
}

// A token begins at the first character and at every capital. Its symbol is its first
// character and a following small letter; the rest is the count: empty (1) or 1..3 digits.
std::optional<std::vector<Token>> tokens(const std::vector<StoredChar>& stored)
{
    std::vector<Token> result;
    std::size_t begin = 0;
    while (begin < stored.size()) {
        std::size_t end = begin + 1;
        while (end < stored.size() && stored[end].cls != CharClass::Capital)
            ++end;
        std::size_t symbolEnd = begin + 1;
        if (symbolEnd < end && stored[symbolEnd].cls == CharClass::Small)
            ++symbolEnd;
        std::string symbol, countText;
        for (std::size_t k = begin; k < symbolEnd; ++k)
            symbol += stored[k].c;
        for (std::size_t k = symbolEnd; k < end; ++k) {
            if (stored[k].cls != CharClass::Digit)
                return std::nullopt;
            countText += stored[k].c;
        }
        if (countText.size() > MaxCountDigits)
            return std::nullopt;
        result.push_back({symbol, countText.empty() ? 1.0f : float(std::stoi(countText))});
        begin = end;
    }
    return result;
}

// The element whose symbol, cut to two characters, equals the symbol padded to two.
const ElementRecord* findElement(const std::string& symbol)
{
    std::string wanted = symbol.size() < 2 ? symbol + ' ' : symbol;
    for (int i = FirstElementIndex; i <= LastElementIndex; ++i) {
        const ElementRecord& element = ElementAt(i);
        if (element.Symbol.substr(0, 2) == wanted)
            return &element;
    }
    return nullptr;
}

// The molar mass of the formula, which is normalised in place.
float normalisedMolarMass(std::string& formula, int16_t& errorFlag)
{
    errorFlag = 0;
    std::string withoutDashes = RemoveDashes(formula);
    bool brokenCount = hasPointBetweenDigits(withoutDashes);
    formula = trimmedBlanks(RemovePoints(withoutDashes));
    if (brokenCount) {
        errorFlag = Invalid;
        return 0;
    }

    // Character classes by the single-byte code page: every character beyond ASCII counts as
    // a small letter, as it does there, and so never forms a known symbol.
    std::string s = Utf8ToCp1252(formula);
    std::optional<std::vector<StoredChar>> stored;
    std::optional<std::vector<Token>> parts;
    if (smallLetterAfterBlankOrDigit(s) || !(stored = scan(s)) || !(parts = tokens(*stored))) {
        errorFlag = Invalid;
        return 0;
    }

    float molarMass = 0;
    for (const Token& token : *parts) {
        const ElementRecord* element = findElement(token.symbol);
        if (!element) {
            errorFlag = Invalid;
            continue;
        }
        float atomMass = float(ReadNumber(element->MassText));
        molarMass = molarMass + atomMass * token.count;
    }
    return molarMass;
}

} // namespace

std::string DeleteSubstring(const std::string& text, int position, int count, bool padToOldLength)
{
    std::size_t keptBefore = Utf8Left(text, std::size_t(std::max(position - 1, 0))).size();
    std::size_t resumeAt = Utf8Left(text, std::size_t(std::max(position - 1 + count, 0))).size();
    std::string result = text.substr(0, keptBefore) + text.substr(std::max(resumeAt, keptBefore));
    if (padToOldLength)
        result = Utf8PadRight(result, Utf8Length(text));
    return result;
}

std::string RemoveDashes(const std::string& text)
{
    return withoutAll(text, '-');
}

std::string RemovePoints(const std::string& text)
{
    return withoutAll(text, '.');
}

float CalcMolarMass(std::string& formula, int16_t& errorFlag)
{
    // A rejected formula stays as typed: its normalised form may read as another, valid
    // formula (CuSO4.5H2O as CuSO45H2O) once it is shown or stored again.
    std::string normalised = formula;
    float molarMass = normalisedMolarMass(normalised, errorFlag);
    if (errorFlag == 0)
        formula = normalised;
    return molarMass;
}

} // namespace Bench9
