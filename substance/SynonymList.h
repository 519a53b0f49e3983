// The synonym display: the names and synonyms that the synonym list SYNOM7.TXT (program
// folder, Windows-1252, CR LF lines; layout in engine/SubstanceLookup.h) holds for one CAS
// registry number, prepared for the text viewer.
#pragma once

#include <functional>
#include <string>

// What the text viewer shows for a synonym list, sizes in twips.
struct SynonymListView {
    std::string caption;     // " List of synonyms"
    std::string header;      // information box: names, formula and "CAS-RN: ..."
    std::string list;        // one synonym per CR LF line, ending with an empty line
    int lines = 0;           // CR LF lines of list
    int listTop = 1040;
    int listHeight = 0;      // 240 per line, at most 9500
    int windowHeight = 0;    // list height + 2400
};

// Shows the view in the text viewer; the viewer installs it. Unset, nothing is shown.
extern std::function<void(const SynonymListView&)> ShowSynonymViewer;

// The synonym list of a CAS number for the text viewer (shown through ShowSynonymViewer).
// A CAS number that is empty or does not start with a number (other than "00-00-0") is
// refused with a warning and failed set; a number the list lacks gives the reader's
// message and an empty view.
SynonymListView ShowSynonyms(const std::string& cas, bool& failed);

// Reads the block of cas (trimmed in place) from the synonym list: header = first part,
// the last non-empty middle part and the last part of its description line, each on its own
// line, then "CAS-RN: " + cas; list = its synonym lines, each with CR LF, ending with the
// empty line that ends the block. notFound (with a message) when the list cannot be read or
// lacks the number.
void FindSynonymVonCAS(std::string& cas, std::string& header, std::string& list, bool& notFound);
