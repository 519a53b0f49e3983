/*
 * Turns a typed name or CAS number into a position in the substance index, and supplies the text
 * and file helpers this needs. FindSubstance compares the key with the index first; failing that,
 * FindSynonym looks it up in the synonym file and gives a CAS number, which leads back to the
 * index. The index arrays are shared state sized by ReDimSubstanceIndex; their positions count
 * from 1, so 0 can mean "not found".
 */
#include "engine/SubstanceLookup.h"

#include "engine/Cp1252.h"
#include "engine/SharedProcedures.h"
#include "engine/DatabaseIndex.h"
#include "engine/ProgramData.h"
#include "engine/UserInterface.h"

#include <cctype>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <system_error>
#include <utility>

namespace {

std::string trimRight(const std::string& s)
{
    const auto end = s.find_last_not_of(' ');
    return end == std::string::npos ? std::string() : s.substr(0, end + 1);
}

std::string trim(const std::string& s)
{
    const auto begin = s.find_first_not_of(' ');
    return begin == std::string::npos ? std::string() : trimRight(s.substr(begin));
}

// Checks the array size as well as SubstCount, so a count set before the arrays are resized cannot
// lead past their end.
bool validPosition(int i)
{
    return i >= 1 && i <= SubstCount && static_cast<std::size_t>(i) < SubstNames.size();
}

// The primary name of a database name list: trimmed, in upper case, before its first ";".
std::string primaryNameKey(const std::string& nameList)
{
    const std::string upper = UCaseUmlauts(trim(nameList));
    return upper.substr(0, upper.find(';'));
}

void replaceAll(std::string& s, const std::string& from, const std::string& to)
{
    // The search resumes behind the inserted text, so it ends even when the replacement contains
    // the searched text.
    for (auto pos = s.find(from); pos != std::string::npos; pos = s.find(from, pos + to.size()))
        s.replace(pos, from.size(), to);
}

// Hyphens, brackets and points do not count when synonyms are compared.
std::string withoutPunctuation(const std::string& s)
{
    std::string out;
    for (char c : s)
        if (c != '-' && c != '(' && c != ')' && c != '[' && c != ']' && c != '.')
            out += c;
    return out;
}

// The spelling variants of German and English names brought to one key: the old German
// spellings (Äthyl, Glykol, Karbo, Azet, Zyklo, ...), "oxyd" for "oxid", abbreviated
// methyl and ethyl prefixes and a written-out "ae" in "Säure".
std::string synonymKey(std::string key)
{
    static const std::pair<const char*, const char*> spellings[] = {
        {"ÄTH", "ETH"},     {"GLYKO", "GLYCO"}, {"KARBO", "CARBO"}, {"SULPH", "SULF"},
        {"AZET", "ACET"},   {"SEK", "SEC"},     {"ZYKLO", "CYCLO"}, {"ZYCLO", "CYCLO"},
        {"CYKLO", "CYCLO"}, {"DEKAN", "DECAN"}, {"KRESOL", "CRESOL"}};
    for (const auto& [from, to] : spellings)
        replaceAll(key, from, to);
    // Each pass turns one Y into I, e.g. EISENOXYD into EISENOXID. A key holding OXYDI anywhere
    // stops the loop, so words like OXYDIERT keep their spelling.
    for (auto pos = key.find("OXYD"); pos != std::string::npos && key.find("OXYDI") == std::string::npos;
         pos = key.find("OXYD"))
        key[pos + 2] = 'I';
    // The prefixes are recognised by their hyphen, so this must come before the punctuation is
    // removed: ME-ÄTHYLÄTHER is ME-ETHYLETHER by now and becomes METHYLETHYLETHER.
    replaceAll(key, "ME-", "METHYL");
    replaceAll(key, "ET-", "ETHYL");
    replaceAll(key, "SAEURE", "SÄURE");
    return withoutPunctuation(key);
}

// A text without its first and last character; texts shorter than two characters stay.
std::string withoutEnclosure(const std::string& s)
{
    const std::size_t n = Utf8Length(s);
    if (n < 2)
        return s;
    // The first character may take several bytes in UTF-8, so its byte length is measured rather
    // than taken as 1.
    const std::size_t firstLength = Utf8Left(s, 1).size();
    return Utf8Left(s, n - 1).substr(firstLength);
}

bool sameNameIgnoringCase(const std::string& a, const std::string& b)
{
    if (a.size() != b.size())
        return false;
    // std::toupper is undefined for negative values, which a plain char can hold for bytes above
    // 127; hence the casts.
    for (std::size_t i = 0; i < a.size(); ++i)
        if (std::toupper(static_cast<unsigned char>(a[i])) != std::toupper(static_cast<unsigned char>(b[i])))
            return false;
    return true;
}

} // namespace

void ReDimSubstanceIndex()
{
    // One element more than the count, because element 0 stays unused. A negative count is raised
    // to 0 before the cast, which would otherwise give a huge size.
    const auto n = static_cast<std::size_t>(std::max(SubstCount, 0)) + 1;
    SubstNumbers.assign(n, 0);
    SubstFormulas.assign(n, std::string());
    SubstNames.assign(n, std::string());
    SubstCasNumbers.assign(n, std::string());
}

int FindSubstanceByNumber(int number)
{
    for (int i = 1; i <= SubstCount && static_cast<std::size_t>(i) < SubstNumbers.size(); ++i)
        if (SubstNumbers[i] == number)
            return i;
    return 0;
}

// Trims cas in the caller's string too. Only trailing blanks are ignored, and the first match
// wins.
int FindSubstanceByCAS(std::string& cas)
{
    cas = trimRight(cas);
    for (int i = 1; i <= SubstCount && static_cast<std::size_t>(i) < SubstCasNumbers.size(); ++i)
        if (trimRight(SubstCasNumbers[i]) == cas)
            return i;
    return 0;
}

// Sets index only on success; otherwise it keeps the caller's previous position, which is used
// below to restore the number field. Without controls the search is the same, but no fields are
// updated.
void FindSubstance(const std::string& name, int& index, bool& found, SubstanceChoiceControls* controls)
{
    found = false;
    std::string key = UCaseUmlauts(trimRight(name));
    // An empty name matches nothing, not even a substance without a CAS number.
    for (int i = 1; !key.empty() && validPosition(i); ++i) {
        if (primaryNameKey(SubstNames[i]) == key || trim(SubstCasNumbers[i]) == key) {
            index = i;
            found = true;
            return;
        }
    }

    std::string mainLine, descLine;
    bool err = false;
    FindSynonym(key, mainLine, descLine, err);
    if (err)
        return;

    if (mainLine == "END") {
        Ui().message("Nothing found.", "ERROR: Selection of a substance", MsgIcon::Exclamation);
        if (controls) {
            controls->selectListEntry(0);
            controls->setNumberText("1");
            controls->setNameText(validPosition(1) ? trim(SubstNames[1]) : std::string());
        }
        return;
    }

    // The main line of a synonym block serves as the CAS number here, so a synonym leads to the
    // substance whatever its name in the index.
    const int j = FindSubstanceByCAS(mainLine);
    if (j != 0) {
        index = j;
        found = true;
        if (controls) {
            controls->setNumberText(std::to_string(SubstNumbers[j]));
            controls->selectListEntry(j - 1);
        }
        return;
    }

    std::string first, middle, last;
    SplitUnderscoreFields(descLine, first, middle, last);
    Ui().message(first + "\n" + middle + "\n\nCASRN " + mainLine + "\n" + last,
                 " This substance is not involved in the database ", MsgIcon::Exclamation);
    if (controls) {
        if (validPosition(index))
            controls->setNumberText(std::to_string(SubstNumbers[index]));
        // List entries count from 0 and index positions from 1, hence the shift by one here and in
        // the selection above.
        const int shown = controls->selectedListEntry() + 1;
        if (validPosition(shown))
            controls->setNameText(trim(SubstNames[shown]));
    }
}

// Rewrites name in upper case without spaces. On a match mainLine and descLine hold the first two
// lines of the block found; without one mainLine is "END". err is only ever set, so the caller
// must clear it first.
void FindSynonym(std::string& name, std::string& mainLine, std::string& descLine, bool& err)
{
    name = RemoveSpaces(UCaseUmlauts(name));
    const std::string key = synonymKey(name);

    const std::string path = FindProgramFile(SynonymFileName);
    std::vector<std::string> lines;
    if (path.empty() || !ReadTextFileLines(path, lines)) {
        Ui().message("the file SYNOM7.TXT was not found in the ORVA directory\r\nSelect the substance from the list.",
                     "ERROR", MsgIcon::Critical);
        err = true;
        return;
    }

    // A key that normalises to nothing would match the empty line that ends a block.
    if (key.empty()) {
        mainLine = "END";
        return;
    }
    std::size_t next = 0;
    auto readLine = [&](std::string& line) {
        if (next >= lines.size())
            return false;
        line = lines[next++];
        return true;
    };
    // A block is a main line, a description line and synonyms up to an empty line. Exactly one
    // empty line may separate blocks: a second would be read as a main line and shift the pairs
    // that follow.
    while (readLine(mainLine) && readLine(descLine)) {
        if (mainLine == name)
            return;
        std::string synonym;
        while (readLine(synonym)) {
            // Only punctuation is removed from the file's synonyms, so they match only if stored
            // in upper case, without spaces and in the spellings synonymKey produces.
            synonym = withoutPunctuation(synonym);
            if (synonym == key)
                return;
            if (synonym.empty())
                break;
        }
    }
    mainLine = "END";
}

// Drops the first character and empties line. "#A_(b)_(c)_D" gives first "A", middle "b" and "c"
// with the third left empty, and last "D"; middle fields beyond the third are dropped.
void SplitAtUnderscore(std::string& line, std::string& first, std::array<std::string, 3>& middle, std::string& last)
{
    middle = {};
    first.clear();
    last.clear();
    std::string rest = line.empty() ? std::string() : line.substr(Utf8Left(line, 1).size());
    line.clear();

    const auto firstBar = rest.find('_');
    if (firstBar == std::string::npos) {
        first = rest;
        return;
    }
    first = rest.substr(0, firstBar);
    rest = rest.substr(firstBar); // keeps the "_" in front
    const auto lastBar = rest.rfind('_');
    // With a single underscore the text behind it is the last field, and middle stays empty.
    if (lastBar == 0) {
        last = rest.substr(1);
        return;
    }
    last = rest.substr(lastBar + 1);
    rest = rest.substr(1, lastBar - 1);
    for (auto& part : middle) {
        const auto bar = rest.find('_');
        part = withoutEnclosure(rest.substr(0, bar));
        if (bar == std::string::npos)
            break;
        rest = rest.substr(bar + 1);
    }
}

std::string FindProgramFile(const std::string& name)
{
    namespace fs = std::filesystem;
    const fs::path folder = Ui().programFolder();
    std::error_code ec;
    if (fs::is_regular_file(folder / name, ec))
        return (folder / name).string();
    // Finds the file where the file system distinguishes case and the name is spelled differently.
    // A folder that cannot be read ends the loop through ec, giving an empty path instead of an
    // exception.
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec))
        if (sameNameIgnoringCase(it->path().filename().string(), name) && it->is_regular_file(ec))
            return it->path().string();
    return {};
}

bool ReadTextFileLines(const std::string& path, std::vector<std::string>& lines)
{
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return false;
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (in.bad())
        return false;
    // Cleared only after the file has been read, so a failed call leaves the caller's lines as
    // they were.
    lines.clear();
    std::istringstream text(bytes);
    for (std::string line; std::getline(text, line);) {
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        lines.push_back(Cp1252ToUtf8(line));
    }
    return true;
}
