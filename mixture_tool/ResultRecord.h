// The record of results: one growing text (ProtocolText) that starts with a dated header,
// gets a title for every mixture conversion chosen, and is saved as a Windows-1252 text
// file or copied to the clipboard prepared for a spreadsheet.
#pragma once

#include <QDate>

#include <string>

namespace Bench9 {

// Day, month and two-digit year joined by ".": 16 December 2026 -> "16.12.26".
std::string DateText(const QDate& date);

// LineStart := CR LF and 8 blanks; ProtocolText := LineStart, the header line with the
// date, LineStart.
void SchreibProtKopf(const QDate& today = QDate::currentDate());

// Title of a mixture kind 1..5; empty for any other kind.
std::string KindTitle(int mixtureKind);
// Appends LineStart, the title of MixtureKind and CR LF; nothing for a kind without title.
void AddKindTitle();

// The text for the clipboard: "." -> "," only with a decimal comma, "|" and ";" -> tab,
// and the rules drawn with "-" (runs of two or more) -> blanks. A single "-" is a sign and
// stays.
std::string ClipboardText(const std::string& text, bool decimalComma);

// Writes ProtocolText and one CR LF to path in Windows-1252, through a temporary file that
// replaces the old one only when everything was written. Returns "" or the error text.
std::string SaveResultFile(const std::string& path);

} // namespace Bench9
