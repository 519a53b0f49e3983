// The table of diagram type codes.
#include "curves/DiagramTypes.h"

#include <gtest/gtest.h>

#include <set>

// Checks the table that turns a diagram type code into its axes, curve kind, curve case and
// titles. FindDiagramType yields the row, and DiagramTitleText and AxisTitleText build the texts
// from it and the chosen units. The tests go from the set of codes through sample rows to the
// unit-dependent titles.
TEST(DiagramTypes, EveryCodeResolvesOnce)
{
    const int codes[] = {
        1, 2, 26, 3, 4, 5, 6, 106, 27, 12, 8, 7, 9, 10, 11, 13, 90, 91, 93, 94, 92, 95, 105,
        34, 19, 14, 15, 16, 17, 25, 20, 18, 185, 184, 183, 182, 181, 180,
        154, 149, 150, 151, 152, 148, 155, 153, 158, 157, 156, 160, 159,
        31, 30, 32, 33, 41, 40, 42, 43, 107, 24, 109, 23, 21, 22,
        68, 69, 70, 71, 72, 73, 74, 75, 88, 89, 96, 97, 98, 99, 100, 101, 102, 120, 121, 190, 80,
        201, 202, 204, 206, 210, 211,
        300, 301, 302, 303, 304, 305, 306, 307, 308, 309, 310, 311, 312, 313, 314, 315,
    };
    // The set exposes a code listed twice here. With 108 different codes, 108 rows and a row found
    // for each code, the table can hold neither duplicates nor extra codes.
    std::set<int> distinct(std::begin(codes), std::end(codes));
    EXPECT_EQ(distinct.size(), 108u);
    EXPECT_EQ(AllDiagramTypes().size(), 108u);
    for (int code : codes) {
        const DiagramTypeInfo* row = FindDiagramType(code);
        ASSERT_NE(row, nullptr) << code;
        EXPECT_EQ(row->code, code);
    }
    // Below the first code, in a gap, just before 201 and just after 315. An unknown code yields a
    // null pointer, which callers have to check.
    for (int outside : {0, 28, 200, 316})
        EXPECT_EQ(FindDiagramType(outside), nullptr) << outside;
}

TEST(DiagramTypes, RowsCarryAxesKindTitleAndCase)
{
    const DiagramTypeInfo* exergy = FindDiagramType(160);
    ASSERT_NE(exergy, nullptr);
    EXPECT_EQ(exergy->axisCode, "hv");
    EXPECT_EQ(exergy->curveKind, 1);
    EXPECT_EQ(exergy->curveCase, CurveCase::CaloricIsothermOverV);
    // The second argument is the energy unit: 0 gives the prefix "molar", 3 gives "specific".
    EXPECT_EQ(DiagramTitleText(*exergy, 0),
              "molar Exergy of the Int. Energy E(U) vs. volumen (isothermer Schnitt)");
    EXPECT_EQ(DiagramTitleText(*exergy, 3),
              "specific Exergy of the Int. Energy E(U) vs. volumen (isothermer Schnitt)");

    // Two-quantity titles carry the prefix twice; plain titles none.
    EXPECT_EQ(DiagramTitleText(*FindDiagramType(107), 0),
              "molar Enthalpy H vs. molar Entropy S (isothermal section)");
    // Unit 3 would add "specific" to a caloric title; this one has no energy quantity and stays
    // unchanged.
    EXPECT_EQ(DiagramTitleText(*FindDiagramType(4), 3), "T -rho (isobaric section)");

    // coexistence is the code of the matching coexistence diagram, 0 if the row names none: the
    // isotherm 1 leads to 6. setupKind differs from kind where the set-up replaces the kind, as
    // for 105 with 5 and 6.
    struct Case {
        int code;
        const char* axis;
        int kind, setupKind;
        CurveCase curveCase;
        int coexistence;
    } cases[] = {
        {1, "pv", 1, 0, CurveCase::IsothermPv, 6},
        {26, "rp", 1, 0, CurveCase::IsothermOverPressure, 27},
        {5, "pT", 3, 0, CurveCase::IsochorePT, 9},
        {6, "pv", 5, 5, CurveCase::CoexistencePv, 0},
        {105, "pT", 5, 6, CurveCase::InversionPT, 0},
        {185, "cT", 3, 0, CurveCase::CaloricIsochore, 88},
        {22, "hh", 2, 0, CurveCase::HsIsobar, 96},
        {80, "rT", -1, 0, CurveCase::RectilinearDiameter, 0},
        {315, "pT", 7, 0, CurveCase::DatabaseFunction, 0},
    };
    for (const Case& k : cases) {
        const DiagramTypeInfo* row = FindDiagramType(k.code);
        ASSERT_NE(row, nullptr);
        EXPECT_EQ(row->axisCode, k.axis) << k.code;
        EXPECT_EQ(row->curveKind, k.kind) << k.code;
        EXPECT_EQ(row->setupKind, k.setupKind) << k.code;
        EXPECT_EQ(row->curveCase, k.curveCase) << k.code;
        EXPECT_EQ(row->coexistenceCode, k.coexistence) << k.code;
    }
}

TEST(DiagramTypes, AxisTitlesFollowTheUnits)
{
    // The arguments after the title are the energy unit and the volume unit; each title reacts to
    // its own one. Volume unit 1 gives values per kg, 2 gives reduced ones.
    EXPECT_EQ(AxisTitleText(AxisTitle::S, 3, 0), "s / (kJ/kg/K)) ");
    EXPECT_EQ(AxisTitleText(AxisTitle::EHExergy, 1, 0), "e / K");
    EXPECT_EQ(AxisTitleText(AxisTitle::Volume, 0, 2), "V(red)");
    EXPECT_EQ(AxisTitleText(AxisTitle::Amagat, 0, 1), "pv / (kPa*m^3/kg)");
    EXPECT_EQ(AxisTitleText(AxisTitle::DeltaCp, 3, 0), "delta cp /(kJ/ (kg K)) ");
    // Here the titles come from the row itself, so this also checks that code 11 has the slope on
    // y and 1/T on x.
    const DiagramTypeInfo* slope = FindDiagramType(11);
    EXPECT_EQ(AxisTitleText(slope->yTitle, 0, 0), "dln(p/kPa) / d(1/T) ");
    EXPECT_EQ(AxisTitleText(slope->xTitle, 0, 0), "1/T / (1/K)");
}
