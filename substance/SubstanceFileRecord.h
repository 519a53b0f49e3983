// One record of a substance database file (*.Q07: 950 bytes, *.Q06: 776 bytes) and its
// byte codec, shared by the database reader, the private-file writer and the sample
// database tool.
//
// A file is a sequence of such records with no header outside them: record 1 is the header
// (its Number is the substance count), substance i is record i + 1. Numbers are
// little-endian (16-bit signed Number, 141 IEEE single values); text fields are
// Windows-1252, padded with blanks, not terminated. In memory the texts are UTF-8 with
// their padding, so that a record read and written again keeps every byte.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

constexpr int DbVersionQ06 = 6;
constexpr int DbVersionQ07 = 7;
constexpr int RecordValueCount = 141;

struct SubstanceFileRecord {
    std::string Formula;     // 16 characters; the program keeps the first 12
    std::string Structure;   // 107 characters; version 7 only
    std::string NameEnglish; // "primary;synonym;..." (60 characters in version 7, 50 in 6)
    std::string NameGerman;  // same form (107 characters in version 7, 50 in 6)
    std::string CasNo;       // 12 characters
    std::string Text41A;     // 41 characters, not interpreted
    std::string Text41B;     // 41 characters, not interpreted
    int16_t Number = 0;      // serial number; in the header the substance count
    std::array<float, RecordValueCount + 1> V{}; // values V[1]..V[141]; V[0] unused

    // A record of blanks and zeros.
    static SubstanceFileRecord blank();
};

// 950 for version 7, 776 for version 6, 0 for any other version.
int RecordLength(int version);

// Decodes bytes (exactly RecordLength(version) of them) of a record.
SubstanceFileRecord DecodeFileRecord(int version, std::string_view bytes);
// Encodes a record; texts are cut or padded with blanks to their field lengths. Empty for an
// unknown version and for a record whose bytes would not have exactly the record length.
std::string EncodeFileRecord(int version, const SubstanceFileRecord& record);

// Writes a whole database of the given version: a header whose Number is the count of
// substances (and whose Formula is headerText), then the substances in order, saved with
// SaveFileBytes: a failed write leaves any old file as it was. Returns false with a reason in
// error when it fails, also when a record cannot be encoded at its exact length (the file is
// then not touched).
bool WriteDatabaseFile(int version, const std::string& path, const std::string& headerText,
                       const std::vector<SubstanceFileRecord>& substances, std::string& error);
