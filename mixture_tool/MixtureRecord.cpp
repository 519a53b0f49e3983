/*
 * Appends the molar-mass lines and the mixture tables to ProtocolText, reading component and
 * result arrays indexed from 1. BuildMixtureTable turns the numbers into one Cells entry per
 * component, then lays them out by MixtureKind: kinds 1 to 3 print a row per quantity, kinds 4 and
 * 5 a row per component. Breaks go through newLine, which appends LineStart; BuildMixtureTable
 * sets that string, BuildMolarMassLine uses it as it stands. A finished table ends with a break,
 * so the next rows start on a fresh line.
 */
#include "mixture_tool/MixtureRecord.h"

#include "mixture_tool/Bench9Data.h"
#include "mixture_tool/MixtureConversion.h"
#include "mixture_tool/NumberText.h"

#include "engine/Cp1252.h"

#include <algorithm>
#include <vector>

namespace Bench9 {

namespace {

constexpr std::size_t CellWidth = 13;
constexpr int RecipeRuleLength = 74;
constexpr int FirstRecipeKind = 4;

// The seven cell texts of one component, each the short number form in 13 characters.
struct Cells {
    std::string givenMole, givenMass, massFraction, moleFraction, recipeMass, density, recipeVolume;
};

// Thirteen characters hold the longest short form, such as "-1.234567E-05"; with the leading "|" a
// column stays 14 wide.
std::string cell(float value)
{
    return Utf8PadRight(ShortNumber(value), CellWidth);
}

// The values are matched to the fields of Cells by position, so both orders must change together.
// The factor 1000 gives the kg/m^3 of the recipe header: a stored 0.8 prints as 800.
Cells cellsOf(int i)
{
    return {cell(float(GivenMoleFraction[i])), cell(float(GivenMassValue[i])), cell(MassFraction[i]),
            cell(MoleFraction[i]), cell(RecipeMass[i]), cell(float(ComponentDensity[i] * 1000.0f)),
            cell(RecipeVolume[i])};
}

// A negative count gives an empty string; converted to size_t without the max it would become a
// huge length.
std::string dashes(int count)
{
    return std::string(std::size_t(std::max(count, 0)), '-');
}

void newLine()
{
    ProtocolText += LineStart;
}

int fractionRuleLength(int n)
{
    return 14 * n + 16;
}

// PercentMode changes only the label; the values are printed as the arrays hold them.
std::string moleLabel() { return PercentMode ? "mole fraction (%) " : "mole fraction     "; }
std::string massLabel() { return PercentMode ? "mass fraction (%) " : "mass fraction     "; }

void recipeHeader()
{
    ProtocolText += "volume V /cm^3 =" + ShortNumber(float(MixtureVolume));
    newLine();
    ProtocolText += dashes(RecipeRuleLength);
    newLine();
    // Nine blanks cover "subst.1) ", so the titles stand over the cells of the component rows.
    ProtocolText += std::string(9, ' ') + "|mass fraction" + "|mole fraction" + "| rho /kg/m^3 " + "|   m /g      " +
                    "|  V /cm^3    ";
    newLine();
    ProtocolText += dashes(RecipeRuleLength);
    newLine();
}

void fractionHeader(int n)
{
    newLine();
    ProtocolText += dashes(fractionRuleLength(n));
    newLine();
    ProtocolText += std::string(16, ' ');
    for (int i = 1; i <= n; ++i)
        ProtocolText += "|Stoff(" + std::to_string(i) + ")     ";
    newLine();
    ProtocolText += dashes(fractionRuleLength(n));
    newLine();
}

// One row: its 18-character label, then "|" and the chosen cell of every component.
void row(const std::string& label, const std::vector<Cells>& cells, std::string Cells::*member)
{
    ProtocolText += label;
    for (const Cells& c : cells)
        ProtocolText += "|" + c.*member;
}

} // namespace

void BuildMolarMassLine()
{
    int n = std::clamp(ComponentCount, 1, MaxComponents);
    newLine();
    // The longest formula is needed before any line is written: beside C2H5OH, H2O gets three
    // blanks, and both " ;M/" parts start in the same column.
    std::size_t longest = 0;
    for (int i = 1; i <= n; ++i)
        longest = std::max(longest, Utf8Length(ComponentFormula[i]));
    for (int i = 1; i <= n; ++i) {
        ProtocolText += "subst." + std::to_string(i) + ") = " + Utf8PadRight(ComponentFormula[i], longest) +
                        " ;M/ (kg/kmol) = " + ShortNumber(ComponentMolarMass[i]);
        newLine();
    }
}

void BuildMixtureTable(bool& tableHeaderDue)
{
    int n = std::clamp(ComponentCount, 1, MaxComponents);
    LineStart = "\r\n        ";
    // Clearing the caller's flag lets later calls add rows under the same header until the flag is
    // set again.
    if (tableHeaderDue) {
        tableHeaderDue = false;
        if (MixtureKind >= FirstRecipeKind)
            recipeHeader();
        else
            fractionHeader(n);
    }
    std::vector<Cells> cells;
    for (int i = 1; i <= n; ++i)
        cells.push_back(cellsOf(i));

    auto endFractionTable = [n] {
        newLine();
        ProtocolText += dashes(fractionRuleLength(n));
        newLine();
    };
    switch (MixtureKind) {
    case 1:
        row(moleLabel(), cells, &Cells::givenMole);
        newLine();
        row(massLabel(), cells, &Cells::massFraction);
        endFractionTable();
        break;
    case 2:
        row(massLabel(), cells, &Cells::givenMass);
        newLine();
        row(moleLabel(), cells, &Cells::moleFraction);
        endFractionTable();
        break;
    case 3:
        row("weigh. portion m/g", cells, &Cells::givenMass);
        newLine();
        row(massLabel(), cells, &Cells::massFraction);
        newLine();
        row(moleLabel(), cells, &Cells::moleFraction);
        endFractionTable();
        break;
    case 4:
    case 5:
        for (int i = 1; i <= n; ++i) {
            const Cells& c = cells[std::size_t(i - 1)];
            ProtocolText += "subst." + std::to_string(i) + ") |" + c.massFraction + "|" + c.moleFraction + "|" +
                            c.density + "|" + c.recipeMass + "|" + c.recipeVolume;
            newLine();
        }
        ProtocolText += dashes(RecipeRuleLength);
        newLine();
        break;
    default:
        break;
    }
}

} // namespace Bench9
