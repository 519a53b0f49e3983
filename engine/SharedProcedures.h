// Small procedures that windows of every subsystem share: the nested wait cursor, the
// colour of the data-situation light, the unit factors and labels of the axes, text and
// path helpers, the file-existence test, the key filter of numeric boxes and the critical
// volume from a critical compressibility factor.
//
// Texts are UTF-8; positions and lengths count characters, starting at 1.
#pragma once

#include <string>

// Nested wait cursor: the first HourglassOn saves the current mouse pointer, the matching
// last HourglassOff restores it. The depth is not clamped: a surplus HourglassOff leaves it
// below 0.
void HourglassOn();
void HourglassOff();

// Data-situation light of the main window: 1 green, 2 yellow, 3 orange, 4 red; any other
// value gives the system's button face.
void SetColorScheme(int situation);

// Axis factors (ScaleT, ScaleP) and labels for the volume basis unitMode: 0 molar,
// 1 specific (1/M), 2 reduced (1/VcCalc, and T and p reduced by Tc and pc where known).
// Refuses a basis the current substance or equation cannot give with a message, and then
// sets unitMode back to 0 (molar). Any other unitMode only resets the T and p settings.
void SetReducedUnits(int& unitMode, double& volFactor, std::string& tLabel, std::string& pLabel,
                     std::string& vLabel);

// A path cut for display to about maxLen characters: the first 3 characters, "...", and
// the tail from the first separator ("\" or "/") at or after character n - maxLen + 6.
std::string ShortenPath(const std::string& path, int maxLen);

// Whether the working window of this class name is loaded.
bool IsFormLoaded(const std::string& windowName);

// Makes the program folder the current folder; false when that fails.
bool GoAppDirectory();

// s without the n characters from position pos on.
std::string DeleteChars(const std::string& s, int pos, int n);
// s without blanks (character 32).
std::string RemoveSpaces(const std::string& s);

// The path of an existing file that path names, with its last component matched
// regardless of letter case when the exact name does not exist; "" when there is none.
// A name without a folder separator is looked up in the program folder.
std::string FindFileAnyCase(const std::string& path);
// True for an existing regular, not hidden (dot-) file; false for folders, other entries
// and the empty text. A name without a folder separator is looked up in the program folder.
bool FileExists(const std::string& path);

// Upper case as the Windows-1252 code page knows it (ASCII and Latin-1 letters, Š, Œ, Ž,
// Ÿ); "ß" and characters outside the code page stay as they are.
std::string UCaseUmlauts(const std::string& s);

// Key filter of numeric text boxes: true for digits, "E", "e", ",", "-", ".", Enter (13),
// Backspace (8) and Delete (127); a comma is turned into a point. Callers drop the key when
// the result is false.
bool NumericKeyFilter(int& keyAscii);

// Splits "?first_middle..._last" (the first character is skipped) at underscores:
// first is the text up to the first "_", last the text after the last "_", middle what lies
// between with its first three "_" turned into blanks. Without any "_" after the first
// character, first and middle get the rest and last is left as it was.
void SplitUnderscoreFields(const std::string& src, std::string& first, std::string& middle,
                           std::string& last);

// Critical molar volume (m^3/kmol) of the current substance for the critical
// compressibility factor z: z R Tc / pc; 0 when Tc or pc is not known.
double CritVolumeFromZ(double z);
