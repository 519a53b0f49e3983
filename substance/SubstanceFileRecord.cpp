/*
 * Translates between the fixed-length byte records of a database file and SubstanceFileRecord, and
 * writes whole databases. Decoding and encoding walk the same layout table, so a field changed
 * there changes for both directions at once. WriteDatabaseFile encodes the header and the
 * substances into one string in memory and hands it over for saving only after the lengths have
 * been checked.
 */
#include "substance/SubstanceFileRecord.h"

#include "common/FileSave.h"
#include "engine/Cp1252.h"

#include <bit>

namespace {

// The member pointer lets one loop serve both versions. Offset and length count bytes in the file,
// from 0 at the start of the record.
struct TextField {
    std::string SubstanceFileRecord::*member;
    int offset;
    int length;
};

struct RecordLayout {
    int length;
    std::vector<TextField> texts;
    int numberOffset;
    int valuesOffset;
};

using R = SubstanceFileRecord;

// The fields join without gaps: the last text ends at 343 + 41 = 384, Number takes 2 bytes, and
// 386 + 141 * 4 = 950 is the record length. A changed field length must be carried through all
// later offsets.
const RecordLayout LayoutQ07{950,
                             {{&R::Formula, 0, 16},
                              {&R::Structure, 16, 107},
                              {&R::NameEnglish, 123, 60},
                              {&R::NameGerman, 183, 107},
                              {&R::CasNo, 290, 12},
                              {&R::Text41A, 302, 41},
                              {&R::Text41B, 343, 41}},
                             384,
                             386};

// Has no Structure, so that text stays empty when a version 6 record is decoded. The sum again
// closes: 212 + 141 * 4 = 776.
const RecordLayout LayoutQ06{776,
                             {{&R::Formula, 0, 16},
                              {&R::NameEnglish, 16, 50},
                              {&R::NameGerman, 66, 50},
                              {&R::CasNo, 116, 12},
                              {&R::Text41A, 128, 41},
                              {&R::Text41B, 169, 41}},
                             210,
                             212};

// Null for an unknown version; callers test for it before using the layout.
const RecordLayout* layoutOf(int version)
{
    return version == DbVersionQ07 ? &LayoutQ07 : version == DbVersionQ06 ? &LayoutQ06 : nullptr;
}

uint32_t readUint32(std::string_view bytes, int offset)
{
    uint32_t v = 0;
    // Goes from the highest byte down, so the result does not depend on the byte order of the
    // machine: 00 00 80 3F gives 0x3F800000, the single value 1.
    for (int i = 3; i >= 0; --i)
        v = (v << 8) | static_cast<unsigned char>(bytes[offset + i]);
    return v;
}

void writeUint32(std::string& bytes, int offset, uint32_t v)
{
    for (int i = 0; i < 4; ++i)
        bytes[offset + i] = char((v >> (8 * i)) & 0xFF);
}

int16_t readInt16(std::string_view bytes, int offset)
{
    // Without the unsigned cast a byte above 127 could be sign-extended and spoil the high byte.
    const auto lo = static_cast<unsigned char>(bytes[offset]);
    const auto hi = static_cast<unsigned char>(bytes[offset + 1]);
    return static_cast<int16_t>(static_cast<uint16_t>(lo | (hi << 8)));
}

void writeInt16(std::string& bytes, int offset, int16_t v)
{
    const auto u = static_cast<uint16_t>(v);
    bytes[offset] = char(u & 0xFF);
    bytes[offset + 1] = char(u >> 8);
}

} // namespace

SubstanceFileRecord SubstanceFileRecord::blank()
{
    return SubstanceFileRecord{};
}

int RecordLength(int version)
{
    const RecordLayout* layout = layoutOf(version);
    return layout ? layout->length : 0;
}

SubstanceFileRecord DecodeFileRecord(int version, std::string_view bytes)
{
    SubstanceFileRecord record;
    const RecordLayout* layout = layoutOf(version);
    // An unknown version or too few bytes gives a default record, with empty texts rather than
    // blanks. Surplus bytes are ignored.
    if (!layout || bytes.size() < static_cast<std::size_t>(layout->length))
        return record;
    for (const TextField& field : layout->texts)
        record.*field.member = Cp1252ToUtf8(bytes.substr(field.offset, field.length));
    record.Number = readInt16(bytes, layout->numberOffset);
    // Value k starts at valuesOffset + 4 * (k - 1), so V[141] of version 7 fills bytes 946 to 949.
    // The bit pattern is taken over unchanged.
    for (int k = 1; k <= RecordValueCount; ++k)
        record.V[k] = std::bit_cast<float>(readUint32(bytes, layout->valuesOffset + 4 * (k - 1)));
    return record;
}

std::string EncodeFileRecord(int version, const SubstanceFileRecord& record)
{
    const RecordLayout* layout = layoutOf(version);
    if (!layout)
        return {};
    std::string bytes(layout->length, ' ');
    for (const TextField& field : layout->texts) {
        // Padding comes before the conversion because lengths in the file are Windows-1252 bytes:
        // an "ü" takes two bytes in UTF-8 but one in the file.
        const std::string text = Utf8ToCp1252(Utf8PadRight(record.*field.member, field.length));
        if (text.size() != static_cast<std::size_t>(field.length))
            return {}; // every later field and record would be shifted
        bytes.replace(field.offset, field.length, text);
    }
    writeInt16(bytes, layout->numberOffset, record.Number);
    for (int k = 1; k <= RecordValueCount; ++k)
        writeUint32(bytes, layout->valuesOffset + 4 * (k - 1), std::bit_cast<uint32_t>(record.V[k]));
    return bytes;
}

bool WriteDatabaseFile(int version, const std::string& path, const std::string& headerText,
                       const std::vector<SubstanceFileRecord>& substances, std::string& error)
{
    if (!layoutOf(version)) {
        error = "unknown database version " + std::to_string(version);
        return false;
    }
    // 32767 is the largest count the signed 16-bit Number of the header can hold.
    if (substances.size() > 32767) {
        error = "too many substances for one database";
        return false;
    }
    SubstanceFileRecord header;
    header.Formula = headerText;
    header.Number = static_cast<int16_t>(substances.size());

    std::string bytes = EncodeFileRecord(version, header);
    for (std::size_t i = 0; i < substances.size(); ++i) {
        const std::string record = EncodeFileRecord(version, substances[i]);
        if (record.empty()) {
            error = "substance " + std::to_string(i + 1) + " (" + Utf8Left(substances[i].NameEnglish, 60) +
                    ") does not fit into a record of " + std::to_string(RecordLength(version)) + " bytes";
            return false;
        }
        bytes += record;
    }
    // An empty header encoding is caught here: the substances have each passed their own test, so
    // a wrong total can only come from the header.
    if (bytes.size() != (substances.size() + 1) * static_cast<std::size_t>(RecordLength(version))) {
        error = "the header does not fit into a record of " + std::to_string(RecordLength(version)) + " bytes";
        return false;
    }

    return SaveFileBytes(path, bytes, error);
}
