// The byte layout of the two database record versions, checked at fixed offsets.
#include "DatabaseTestSupport.h"

#include <gtest/gtest.h>

#include "engine/Cp1252.h"

#include <cstring>

namespace {

// Copying the four bytes avoids a misaligned read: the values begin at offset 386 or 212, and 386
// is no multiple of 4. The offset is not checked, so offset + 4 must lie within the string.
float SingleAt(const std::string& bytes, int offset)
{
    // The test machine is little-endian, like the files.
    float v;
    std::memcpy(&v, bytes.data() + offset, 4);
    return v;
}

// Every field gets its own content, so a field written at another field's place shows up in the
// layout test.
SubstanceFileRecord SampleRecord()
{
    SubstanceFileRecord r;
    r.Formula = "C2H6O";
    r.Structure = "CH3-CH2-OH";
    r.NameEnglish = "Ethanol;Ethyl alcohol";
    r.NameGerman = "Äthanol;Weingeist";
    r.CasNo = "64-17-5";
    r.Text41A = "spare A";
    r.Text41B = "spare B";
    r.Number = -2;
    // Index 0 is left alone because the values count from 1. Quarter steps are exact in a float,
    // so the tests may compare with EXPECT_EQ: V[1] is 1000.25 and V[141] is 1035.25.
    for (int k = 1; k <= RecordValueCount; ++k)
        r.V[k] = 1000.0f + float(k) / 4;
    return r;
}

// Offsets are in bytes from the start of the record. A structure offset of -1 stands for a version
// without that field; englishLength is a width, not an offset.
struct LayoutCase {
    int version, length, structure, english, german, englishLength, cas, text41A, text41B, number, values;
};

class RecordLayoutTest : public ::testing::TestWithParam<LayoutCase> {};

TEST_P(RecordLayoutTest, FieldsLieAtTheirOffsets)
{
    const LayoutCase c = GetParam();
    const std::string bytes = EncodeFileRecord(c.version, SampleRecord());
    // ASSERT ends the test on a wrong length, because substr below throws when its start lies past
    // the end.
    ASSERT_EQ(int(bytes.size()), c.length);
    EXPECT_EQ(RecordLength(c.version), c.length);
    EXPECT_EQ(bytes.substr(0, 16), "C2H6O           ");
    if (c.structure >= 0) {
        EXPECT_EQ(bytes.substr(c.structure, 10), "CH3-CH2-OH");
    }
    // The sample name has 21 characters, so 39 blanks must follow it in the 60-byte field of
    // version 7 and 29 in the 50-byte field of version 6.
    EXPECT_EQ(bytes.substr(c.english, c.englishLength), "Ethanol;Ethyl alcohol" + std::string(c.englishLength - 21, ' '));
    EXPECT_EQ(bytes.substr(c.german, 8), "\xC4thanol;") << "Windows-1252 on disk";
    EXPECT_EQ(bytes.substr(c.cas, 12), "64-17-5     ");
    EXPECT_EQ(bytes.substr(c.text41A, 7), "spare A");
    EXPECT_EQ(bytes.substr(c.text41B, 7), "spare B");
    EXPECT_EQ(bytes.substr(c.number, 2), std::string("\xFE\xFF", 2)) << "-2 as little-endian int16";
    EXPECT_EQ(SingleAt(bytes, c.values), 1000.25f);
    // The value with index 141 lies 140 floats after the first: 1000 + 141 / 4 = 1035.25.
    EXPECT_EQ(SingleAt(bytes, c.values + 4 * 140), 1035.25f);
    // 141 floats of 4 bytes make 564, so the values end the record: 386 + 564 = 950 and 212 + 564
    // = 776.
    EXPECT_EQ(c.values + 564, c.length);
}

INSTANTIATE_TEST_SUITE_P(BothVersions, RecordLayoutTest,
                         ::testing::Values(LayoutCase{7, 950, 16, 123, 183, 60, 290, 302, 343, 384, 386},
                                           LayoutCase{6, 776, -1, 16, 66, 50, 116, 128, 169, 210, 212}),
                         [](const auto& info) { return "Version" + std::to_string(info.param.version); });

TEST(SubstanceFileRecord, LittleEndianSingleHasKnownBytes)
{
    SubstanceFileRecord r;
    r.V[1] = 1.0f; // IEEE 754 single 0x3F800000
    r.Number = 0x0102;
    const std::string bytes = EncodeFileRecord(7, r);
    // The explicit length is needed because the expected bytes begin with zeros, which would end a
    // plain C string.
    EXPECT_EQ(bytes.substr(386, 4), std::string("\x00\x00\x80\x3F", 4));
    EXPECT_EQ(bytes.substr(384, 2), std::string("\x02\x01", 2));
}

TEST(SubstanceFileRecord, DecodeOfEncodeKeepsEveryByte)
{
    for (int version : {6, 7}) {
        const std::string bytes = EncodeFileRecord(version, SampleRecord());
        const SubstanceFileRecord decoded = DecodeFileRecord(version, bytes);
        // Bytes are compared rather than fields: decoded texts keep their fill blanks, and version
        // 6 has no place for Structure.
        EXPECT_EQ(EncodeFileRecord(version, decoded), bytes) << "version " << version;
        EXPECT_EQ(decoded.Number, -2);
        EXPECT_EQ(Utf8Left(decoded.NameGerman, 17), "Äthanol;Weingeist");
        for (int k = 1; k <= RecordValueCount; ++k)
            EXPECT_EQ(decoded.V[k], SampleRecord().V[k]) << "value " << k;
    }
}

TEST(SubstanceFileRecord, LongTextsAreCutToTheirFields)
{
    SubstanceFileRecord r;
    r.Formula = "ABCDEFGHIJKLMNOPQRSTUVWXYZ";
    r.NameEnglish = std::string(70, 'x');
    const std::string bytes = EncodeFileRecord(6, r);
    EXPECT_EQ(bytes.substr(0, 16), "ABCDEFGHIJKLMNOP");
    EXPECT_EQ(bytes.substr(16, 50), std::string(50, 'x'));
    // The German name is empty, so a blank at its first byte proves that the 70 characters did not
    // run over the 50-byte English field.
    EXPECT_EQ(bytes.substr(66, 1), " ");
}

TEST(SubstanceFileRecord, WriteDatabaseFileReplacesAnOldFileWhole)
{
    TempFolder dir;
    const std::string path = dir.file("OLD.Q07");
    // The old file is five records long and the new one two, so writing without truncation would
    // leave 2850 old bytes at the end.
    WriteBytes(path, std::string(950 * 5, 'x'));
    std::string error;
    ASSERT_TRUE(WriteDatabaseFile(7, path, "header", {SampleRecord()}, error)) << error;
    const std::string bytes = ReadBytes(path);
    ASSERT_EQ(bytes.size(), 2u * 950);
    EXPECT_EQ(bytes.substr(0, 16), "header          ");
    // The header takes up a whole record of its own; with one substance passed, its number field
    // holds 1.
    EXPECT_EQ(bytes.substr(384, 2), std::string("\x01\x00", 2));
    EXPECT_EQ(bytes.substr(950), EncodeFileRecord(7, SampleRecord()));
}

// A Windows-1252 degree sign left undecoded in a name is one byte on disk: the record keeps
// its 950 bytes and the substance after it is read where it was written.
TEST(SubstanceFileRecord, AStrayByteInATextKeepsEveryRecordAtItsLength)
{
    SubstanceFileRecord first = SampleRecord();
    // 58 + 2 bytes fill the 60-byte field exactly, so one byte more for the degree sign would push
    // something out. The literal is split because C would otherwise be read as part of the hex
    // escape.
    first.NameEnglish = std::string(58, 'x') + "\xB0" "C";
    // Continuation bytes without a lead byte, then a three-byte UTF-8 sequence that breaks off
    // after two.
    first.Structure = std::string(100, '\x80') + "\xE2\x80";
    SubstanceFileRecord neon = SampleRecord();
    neon.NameEnglish = "Neon";
    neon.V[11] = 27.104f;

    TempFolder dir;
    const std::string path = dir.file("DEG.Q07");
    std::string error;
    ASSERT_TRUE(WriteDatabaseFile(7, path, "header", {first, neon}, error)) << error;
    const std::string bytes = ReadBytes(path);
    ASSERT_EQ(bytes.size(), 3u * 950);
    EXPECT_EQ(bytes.substr(950 + 123, 60), std::string(58, 'x') + "\xB0" "C");
    EXPECT_EQ(bytes.substr(950 + 183, 8), "\xC4thanol;");
    // Record 0 is the header and record 1 the odd substance, so neon starts at 1900.
    const SubstanceFileRecord read = DecodeFileRecord(7, std::string_view(bytes).substr(2 * 950, 950));
    EXPECT_EQ(read.NameEnglish.substr(0, 5), "Neon ");
    EXPECT_EQ(read.V[11], 27.104f);
}

TEST(SubstanceFileRecord, WriteDatabaseFileReportsAnUnwritableFolder)
{
    TempFolder dir;
    std::string error;
    // The subfolder "missing" is never created, so the file cannot be opened.
    EXPECT_FALSE(WriteDatabaseFile(7, dir.file("missing/X.Q07"), "", {}, error));
    EXPECT_FALSE(error.empty());
}

} // namespace
