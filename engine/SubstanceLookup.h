// Finding a substance of the open database by name, CAS registry number or serial number,
// and the synonym search that maps a typed name through the synonym list SYNOM7.TXT
// (program folder, Windows-1252, CR LF lines) to a CAS number.
//
// SYNOM7.TXT is a sequence of blocks: a line with the CAS number, a description line
// ("_first_(middle)_last"), synonym lines in upper case without blanks, an empty line; a
// line "END" follows the last block.
#pragma once

#include <array>
#include <string>
#include <vector>

constexpr const char* SynonymFileName = "SYNOM7.TXT";

// The controls of the substance-choice window that the name look-up updates: its list
// (entry i - 1 shows substance i), its number box and its name box.
class SubstanceChoiceControls {
public:
    virtual ~SubstanceChoiceControls() = default;
    virtual int selectedListEntry() = 0; // -1 when none is selected
    virtual void selectListEntry(int entry) = 0;
    virtual void setNumberText(const std::string& text) = 0;
    virtual void setNameText(const std::string& text) = 0;
};

// Makes the four index arrays hold SubstCount empty entries (1..SubstCount).
void ReDimSubstanceIndex();

// The first position whose serial number is number; 0 when there is none.
int FindSubstanceByNumber(int number);

// Removes the trailing blanks from cas, then returns the first position whose CAS number
// (without trailing blanks) equals it; 0 when there is none.
int FindSubstanceByCAS(std::string& cas);

// Finds the substance that a typed name or CAS number denotes: first among the primary
// names and CAS numbers of the database index, then through the synonym list. On success
// index is its position and found is true; otherwise index is unchanged and the user has
// been told why. controls, when given, are updated as the choice window shows the outcome.
void FindSubstance(const std::string& name, int& index, bool& found, SubstanceChoiceControls* controls = nullptr);

// Normalises name in place (upper case, no blanks) and searches the synonym list for it.
// mainLine receives the CAS line of the matching block, or "END" when none matches (also
// for a name that normalises to nothing);
// descLine the description line of the last block read. err becomes true (with a message)
// when the list cannot be opened and is left unchanged otherwise.
void FindSynonym(std::string& name, std::string& mainLine, std::string& descLine, bool& err);

// Splits a description line "<skipped char>first_(m1)_(m2)_(m3)_last" into its first part,
// up to three middle parts (without their enclosing characters) and its last part. The
// line is consumed.
void SplitAtUnderscore(std::string& line, std::string& first, std::array<std::string, 3>& middle, std::string& last);

// The path of a file of the program folder, whatever the letter case of its name; empty
// when there is none.
std::string FindProgramFile(const std::string& name);

// The lines of a Windows-1252 text file as UTF-8, without their line ends; false when the
// file cannot be read.
bool ReadTextFileLines(const std::string& path, std::vector<std::string>& lines);
