/*
 * Turns the inputs of a mixture into fractions or a recipe and passes the result to the record.
 * CalculateMixture blanks the result boxes, picks a helper by MixtureKind, and that helper reads
 * and checks the inputs, calls a conversion and fills the boxes. The conversions work on shares in
 * percent, and the helpers scale to fractions for display where the kind needs it. Results also
 * stay in global arrays after the call. Molar masses must be checked before a conversion divides
 * by them, and densities completed before a recipe does.
 */
#include "mixture_tool/MixtureConversion.h"

#include "mixture_tool/BenchUi.h"
#include "mixture_tool/MixtureRecord.h"
#include "mixture_tool/NumberText.h"

#include <algorithm>
#include <cmath>

namespace Bench9 {

// All six arrays start at zero and outlive a calculation. Clearing the result boxes does not touch
// them, so after a refusal they still hold the values of an earlier success.
ComponentShares GivenMoleFraction{};
ComponentShares GivenMassValue{};
ComponentResults MassFraction{};
ComponentResults MoleFraction{};
ComponentResults RecipeMass{};
ComponentResults RecipeVolume{};

namespace {

constexpr float SmallestSum = 1e-6f;
// A molar mass below this counts as not entered, which also keeps 0 out of the divisions by molar
// mass.
constexpr float SmallestMolarMass = 1e-6f;
constexpr double Percent = 100;
constexpr float DefaultDensity = 1;  // g/cm^3, that is 1000 kg/m^3

const std::string ErrorTitle = "Execution not possible" + std::string(77, ' ');
const char* const Crlf = "\r\n";

int componentCount()
{
    // Keeps every loop over 1..N inside arrays of MaxComponents + 1 elements; a ComponentCount of
    // 0 is treated as 1.
    return std::clamp(ComponentCount, 1, MaxComponents);
}

// A sum that the fractions may be divided by: at least 1e-6 in single precision.
bool usableSum(double sum)
{
    // NaN fails this comparison and so counts as unusable, as do negative sums.
    return float(sum) >= SmallestSum;
}

// A sum that a recipe may be divided by: finite and not within 1e-6 of 0.
bool usableRecipeSum(double sum)
{
    // A density of 0 makes a quotient infinite or NaN, which isfinite turns away. The magnitude is
    // tested because a slightly negative remainder share can enter the sum.
    return std::isfinite(sum) && std::fabs(float(sum)) >= SmallestSum;
}

// share_i := 100 t_i / sum(t), in single precision.
bool writeShares(const ComponentShares& t, ComponentResults& shares)
{
    int n = componentCount();
    double total = 0;
    for (int i = 1; i <= n; ++i)
        total += t[i];
    // Checked before the first write, so a refusal leaves the target array as it was. Example: t =
    // 900 and 2300 give a total of 3200 and shares of 28.125 and 71.875.
    if (!usableSum(total))
        return false;
    for (int i = 1; i <= n; ++i)
        shares[i] = float(Percent * t[i] / total);
    return true;
}

// Volumes and masses of the recipe from mass fractions w in percent: u_i = w_i / rho_i,
// V_i = V u_i / sum(u), m_i = rho_i V_i.
bool writeRecipe(const ComponentShares& w)
{
    int n = componentCount();
    ComponentShares u{};
    double total = 0;
    for (int i = 1; i <= n; ++i) {
        u[i] = w[i] / ComponentDensity[i];
        total += u[i];
    }
    if (!usableRecipeSum(total))
        return false;
    // Cubic centimetres per unit of u; a common factor in w cancels out. Example: w = 50 and 50,
    // densities 1 and 0.8, volume 100: u = 50 and 62.5, total 112.5, volumes about 44.4 and 55.6,
    // masses about 44.4 each.
    double scale = MixtureVolume / total;
    for (int i = 1; i <= n; ++i) {
        double volume = scale * u[i];
        RecipeVolume[i] = float(volume);
        RecipeMass[i] = float(ComponentDensity[i] * volume);
    }
    return true;
}

// Mass fractions in percent of mole fractions in percent: w_i = 100 M_i x_i / sum(M_j x_j).
bool recipeMassShares(const ComponentShares& x, ComponentShares& w)
{
    int n = componentCount();
    ComponentShares t{};
    double total = 0;
    for (int i = 1; i <= n; ++i) {
        t[i] = ComponentMolarMass[i] * x[i];
        total += t[i];
    }
    if (!usableRecipeSum(total))
        return false;
    for (int i = 1; i <= n; ++i)
        w[i] = Percent * t[i] / total;
    return true;
}

void showError(const std::string& text)
{
    Messages().message(text, ErrorTitle, MsgIcon::Critical, MsgButtons::Ok);
}

std::string missingMolarMassText(bool withResp)
{
    return std::string("not yet all molar masses available") + Crlf + Crlf +
           (withResp ? "(calculating from emp. formula or direct input resp.)"
                     : "(calculating from emp. formula or direct input)");
}

// The given value of component i as typed; a negative one is refused.
bool readGiven(const MixtureBoxes& boxes, int i, double& value)
{
    value = ReadNumber(boxes.givenText(i));
    // Written as a positive test so that NaN is refused along with negative numbers.
    if (value >= 0)
        return true;
    showError("negative input not valid: " + boxes.givenName(i) + Crlf + Crlf + "(" + boxes.givenRowName() + ")");
    return false;
}

// Reads the given shares of components 1..N-1 (in percent), checks their sum and completes
// the last one as the remainder, also in its box; then checks the molar masses. False after
// an error message.
bool readComposition(MixtureBoxes& boxes, ComponentShares& g)
{
    int n = componentCount();
    double sum = 0;
    // The last component is left out: its typed text is never read. With a single component the
    // loop does not run and that component gets 100 %.
    for (int i = 1; i < n; ++i) {
        if (!readGiven(boxes, i, g[i]))
            return false;
        // From here on g is in percent in either mode, so the limit and the remainder need only
        // one form.
        if (!PercentMode)
            g[i] *= Percent;
        sum += g[i];
    }
    // Kind 1 compares in double precision, the others after rounding to single. A sum of
    // 100.000003 rounds to 100 and passes there, leaving a remainder of about -0.000003, while
    // kind 1 refuses it.
    double compared = MixtureKind == 1 ? sum : double(float(sum));
    if (compared > Percent) {
        showError(PercentMode ? "S U M    G R E A T E R    T H A N    1 0 0 % !"
                              : "S U M    G R E A T E R    T H A N    1 !");
        return false;
    }
    // Example: with three components, 20 and 30 leave 50; in fraction mode 0.2 and 0.3 also leave
    // 50 here, and the box shows 0.5.
    g[n] = Percent - sum;
    boxes.setGivenText(n, ShortNumber(PercentMode ? g[n] : g[n] / Percent));
    // Comes after the remainder is written, so the last box is already filled when this refusal
    // appears.
    if (!FuIsMolmassenKomplett()) {
        showError(missingMolarMassText(MixtureKind == 1));
        return false;
    }
    return true;
}

// Shares as shown: fractions in fraction mode.
float shown(float share)
{
    return PercentMode ? share : float(share / Percent);
}

void clearResults(MixtureBoxes& boxes)
{
    for (int i = 1; i <= componentCount(); ++i) {
        boxes.setResultText(i, ShortNumber(0.0f));
        boxes.setResult2Text(i, ShortNumber(0.0f));
    }
}

bool moleToMass(MixtureBoxes& boxes)
{
    ComponentShares g{};
    // The order matters: readComposition fills g and confirms the molar masses before the
    // conversion uses either.
    if (!readComposition(boxes, g) || !MoleToMassFractions(g))
        return false;
    for (int i = 1; i <= componentCount(); ++i) {
        // Rescales the global array in place, so it holds the same number as the box and no longer
        // the percent value the conversion wrote.
        MassFraction[i] = shown(MassFraction[i]);
        boxes.setResultText(i, ShortNumber(MassFraction[i]));
        GivenMoleFraction[i] = PercentMode ? g[i] : g[i] / Percent;
    }
    return true;
}

bool massToMole(MixtureBoxes& boxes)
{
    ComponentShares g{};
    if (!readComposition(boxes, g) || !MassToMoleFractions(g))
        return false;
    for (int i = 1; i <= componentCount(); ++i) {
        MoleFraction[i] = shown(MoleFraction[i]);
        boxes.setResultText(i, ShortNumber(MoleFraction[i]));
        GivenMassValue[i] = PercentMode ? g[i] : g[i] / Percent;
    }
    return true;
}

bool weighedPortions(MixtureBoxes& boxes)
{
    // Checked here because this kind does not go through readComposition: all N masses are typed
    // and no remainder is formed.
    if (!FuIsMolmassenKomplett()) {
        showError(missingMolarMassText(false));
        return false;
    }
    ComponentShares m{};
    for (int i = 1; i <= componentCount(); ++i)
        if (!readGiven(boxes, i, m[i]))
            return false;
    // Masses that are all 0 end here without a message, and the result boxes keep their " 0".
    if (!FractionsFromMasses(m))
        return false;
    for (int i = 1; i <= componentCount(); ++i) {
        MoleFraction[i] = shown(MoleFraction[i]);
        boxes.setResult2Text(i, ShortNumber(MoleFraction[i]));
        MassFraction[i] = shown(MassFraction[i]);
        boxes.setResultText(i, ShortNumber(MassFraction[i]));
        // Stored in grams as typed; PercentMode scales only the fractions.
        GivenMassValue[i] = m[i];
    }
    return true;
}

// Serves both recipe kinds; convert is the conversion from mass or from mole fractions. The boxes
// show grams and cubic centimetres, so PercentMode does not scale them, and the fraction arrays
// stay in percent.
bool recipe(MixtureBoxes& boxes, bool (*convert)(const ComponentShares&))
{
    // Refused before the densities are completed: their warning would come for nothing.
    if (!(MixtureVolume > 0)) {
        showError(std::string("no volume greater than 0 given") + Crlf + Crlf + "(" + boxes.volumeName() + ")");
        return false;
    }
    // Must precede convert, which divides by the densities. Assumed densities remain in place even
    // if the composition is then refused.
    CheckDensities(boxes);
    ComponentShares g{};
    if (!readComposition(boxes, g) || !convert(g))
        return false;
    for (int i = 1; i <= componentCount(); ++i) {
        boxes.setResultText(i, ShortNumber(RecipeMass[i]));
        boxes.setResult2Text(i, ShortNumber(RecipeVolume[i]));
    }
    return true;
}

} // namespace

bool FuIsMolmassenKomplett()
{
    for (int i = 1; i <= componentCount(); ++i)
        if (!(ComponentMolarMass[i] >= SmallestMolarMass))
            return false;
    return true;
}

bool MoleToMassFractions(const ComponentShares& x)
{
    ComponentShares t{};
    for (int i = 1; i <= componentCount(); ++i)
        t[i] = ComponentMolarMass[i] * x[i];
    return writeShares(t, MassFraction);
}

bool MassToMoleFractions(const ComponentShares& w)
{
    ComponentShares t{};
    for (int i = 1; i <= componentCount(); ++i)
        t[i] = w[i] / ComponentMolarMass[i];
    return writeShares(t, MoleFraction);
}

bool FractionsFromMasses(const ComponentShares& m)
{
    int n = componentCount();
    ComponentShares amounts{};
    double totalMass = 0, totalAmount = 0;
    for (int i = 1; i <= n; ++i) {
        amounts[i] = m[i] / ComponentMolarMass[i];
        totalMass += m[i];
        totalAmount += amounts[i];
    }
    // Both sums are tested before either array is written; otherwise a failure of the second would
    // leave new mass fractions beside old mole fractions. The writeShares calls repeat the same
    // test on the same sums, so their results can be ignored.
    if (!usableSum(totalMass) || !usableSum(totalAmount))
        return false;
    writeShares(m, MassFraction);
    writeShares(amounts, MoleFraction);
    return true;
}

bool RecipeFromMassFractions(const ComponentShares& w)
{
    int n = componentCount();
    ComponentShares t{};
    for (int i = 1; i <= n; ++i)
        t[i] = w[i] / ComponentMolarMass[i];
    double total = 0;
    for (int i = 1; i <= n; ++i)
        total += t[i];
    if (!usableRecipeSum(total))
        return false;
    // Held locally until writeRecipe has succeeded, so that a refused recipe leaves all four
    // result arrays unchanged.
    ComponentResults moles{};
    for (int i = 1; i <= n; ++i)
        moles[i] = float(Percent * t[i] / total);
    if (!writeRecipe(w))
        return false;
    for (int i = 1; i <= n; ++i) {
        MassFraction[i] = float(w[i]);
        MoleFraction[i] = moles[i];
    }
    return true;
}

bool RecipeFromMoleFractions(const ComponentShares& x)
{
    ComponentShares w{};
    if (!recipeMassShares(x, w) || !writeRecipe(w))
        return false;
    for (int i = 1; i <= componentCount(); ++i) {
        MassFraction[i] = float(w[i]);
        MoleFraction[i] = float(x[i]);
    }
    return true;
}

void CheckDensities(MixtureBoxes& boxes)
{
    // Each density on its own: a product of all of them would let two negative ones pass.
    int n = componentCount();
    bool missing = false;
    for (int i = 1; i <= n; ++i)
        missing = missing || !(ComponentDensity[i] > 0);
    // With all densities present there is no message and no box is touched.
    if (!missing)
        return;
    Messages().message(std::string("No (complete) specification of the densities!") + Crlf + Crlf +
                           "It is assumed  rho = 1000 kg/m^3 for all densities lacking." + Crlf +
                           "(This is - of course - without influence on the mass fractions calculated)",
                       "Warning", MsgIcon::Exclamation, MsgButtons::Ok);
    for (int i = 1; i <= n; ++i) {
        if (ComponentDensity[i] > 0)
            continue;
        // The box takes kg/m^3 and the array g/cm^3, hence 1000 here and 1 below. Writing the box
        // runs its change handling, so the array is set afterwards and ends up with the default in
        // any case.
        boxes.setDensityText(i, "1000");
        ComponentDensity[i] = DefaultDensity;
    }
}

bool CalculateMixture(MixtureBoxes& boxes, bool& tableHeaderDue)
{
    // No result of the calculation before stays beside inputs that are refused, not even
    // while the refusal is shown.
    clearResults(boxes);
    bool converted = true;
    switch (MixtureKind) {
    case 1: converted = moleToMass(boxes); break;
    case 2: converted = massToMole(boxes); break;
    case 3: converted = weighedPortions(boxes); break;
    case 4: converted = recipe(boxes, RecipeFromMassFractions); break;
    case 5: converted = recipe(boxes, RecipeFromMoleFractions); break;
    default: break;
    }
    if (!converted)
        return false;
    // The flag is cleared only on this path. After a refusal it stays set, and the molar-mass
    // lines come with the next calculation that succeeds, ahead of its table.
    if (InputChanged) {
        BuildMolarMassLine();
        InputChanged = false;
    }
    BuildMixtureTable(tableHeaderDue);
    return true;
}

} // namespace Bench9
