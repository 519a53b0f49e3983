/*
 * Estimates formation data, heat-capacity coefficients and critical data of a molecule by summing
 * table increments weighted with group counts, and derives an acentric factor from critical data.
 * Count vectors are indexed in the order of the table. The formation and heat-capacity estimates
 * take one call. The critical estimate takes two on the same result: CalcJobackCriticalSums gives
 * the molar mass and a boiling point, then CompleteJobackCritical derives the rest from the
 * boiling point the caller passes. LeeKeslerOmega does not use the groups at all.
 */
#include "substance/Joback.h"

#include "engine/NumberFormat.h"

#include <cmath>
#include <limits>

namespace {

// Joback's published increments; n/a entries hold 0.
const std::array<JobackGroup, JobackGroupCount> Groups = {{
    {"-CH3", 4, 15.03494f, 0.0141f, -0.0012f, 65, 23.58f, -5.1f, -76.45f, -43.96f, 19.5f, -0.00808f, 1.53E-4f, -9.67E-8f},
    {"-CH2-", 3, 14.02699f, 0.0189f, 0, 56, 22.88f, 11.27f, -20.64f, 8.42f, -0.909f, 0.095f, -5.44E-5f, 1.19E-8f},
    {">CH-", 2, 13.01905f, 0.0164f, 0.002f, 41, 21.74f, 12.64f, 29.89f, 58.36f, -23, 0.204f, -2.65E-4f, 1.2E-7f},
    {">C<", 1, 12.0111f, 0.0067f, 0.0043f, 27, 18.25f, 46.43f, 82.23f, 116.02f, -66.2f, 0.427f, -6.41E-4f, 3.01E-7f},
    {"=CH2", 3, 14.02699f, 0.0113f, -0.0028f, 56, 18.18f, -4.32f, -9.63f, 3.77f, 23.6f, -0.0381f, 1.72E-4f, -1.03E-7f},
    {"=CH-", 2, 13.01905f, 0.0129f, -0.0006f, 46, 24.96f, 8.73f, 37.97f, 48.53f, -8, 0.105f, -9.63E-5f, 3.56E-8f},
    {"=C<", 1, 12.0111f, 0.0117f, 0.0011f, 38, 24.14f, 11.14f, 83.99f, 92.36f, -28.1f, 0.208f, -3.06E-4f, 1.46E-7f},
    {"=C=", 1, 12.0111f, 0.0026f, 0.0028f, 36, 26.15f, 17.78f, 142.14f, 136.7f, 27.4f, -0.0557f, 1.01E-4f, -5.02E-8f},
    {"-=CH", 2, 13.01905f, 0.0027f, -0.0008f, 46, 9.2f, -11.18f, 79.3f, 77.71f, 24.5f, -0.0271f, 1.11E-4f, -6.78E-8f},
    {"-=C-", 1, 12.0111f, 0.002f, 0.0016f, 37, 27.38f, 64.32f, 115.51f, 109.82f, 7.87f, 0.0201f, -8.33E-6f, 1.39E-9f},
    {"-CH2-", 3, 14.02699f, 0.01f, 0.0025f, 48, 27.15f, 7.75f, -26.8f, -3.68f, -6.03f, 0.0854f, -8E-6f, -1.8E-8f},
    {">CH-", 2, 13.01905f, 0.0122f, 0.0004f, 38, 21.78f, 19.88f, 8.67f, 40.99f, -20.5f, 0.162f, -1.6E-4f, 6.24E-8f},
    {">C<", 1, 12.0111f, 0.0042f, 0.0061f, 27, 21.32f, 60.15f, 79.72f, 87.88f, -90.9f, 0.557f, -9E-4f, 4.69E-7f},
    {"=CH-", 2, 13.01905f, 0.0082f, 0.0011f, 41, 26.73f, 8.13f, 2.09f, 11.3f, -2.14f, 0.0574f, -1.64E-6f, -1.59E-8f},
    {"=C<", 1, 12.0111f, 0.0143f, 0.0008f, 32, 31.01f, 37.02f, 46.43f, 54.05f, -8.25f, 0.101f, -1.42E-4f, 6.78E-8f},
    {"-F", 1, 18.9984f, 0.0111f, -0.0057f, 27, -0.03f, -15.78f, -251.92f, -247.19f, 26.5f, -0.0913f, 1.91E-4f, -1.03E-7f},
    {"-Cl", 1, 35.45279f, 0.0105f, -0.0049f, 58, 38.13f, 13.55f, -71.55f, -64.31f, 33.3f, -0.0963f, 1.87E-4f, -9.96E-8f},
    {"-Br", 1, 79.9041f, 0.0133f, 0.0057f, 71, 66.86f, 43.43f, -29.48f, -38.06f, 28.6f, -0.0649f, 1.36E-4f, -7.45E-8f},
    {"-I", 1, 126.9045f, 0.0068f, -0.0034f, 97, 93.84f, 41.69f, 21.06f, 5.74f, 32.1f, -0.0641f, 1.26E-4f, -6.87E-8f},
    {"-OH (alcohol)", 2, 17.00738f, 0.0741f, 0.0112f, 28, 92.88f, 44.45f, -208.04f, -189.2f, 25.7f, -0.0691f, 1.77E-4f, -9.88E-8f},
    {"-OH (phenol)", 2, 17.00738f, 0.024f, 0.0184f, -25, 76.34f, 82.83f, -221.65f, -197.37f, -2.81f, 0.111f, -1.16E-4f, 4.94E-8f},
    {"-O- (nonring)", 1, 15.99943f, 0.0168f, 0.0015f, 18, 22.42f, 22.23f, -132.22f, -105, 25.5f, -0.0632f, 1.11E-4f, -5.48E-8f},
    {"-O- (ring)", 1, 15.99943f, 0.0098f, 0.0048f, 13, 31.22f, 23.05f, -138.16f, -98.22f, 12.2f, -0.0126f, 6.03E-5f, -3.86E-8f},
    {">C=O (nonring)", 2, 28.01053f, 0.038f, 0.0031f, 62, 76.75f, 61.2f, -133.22f, -120.5f, 6.45f, 0.067f, -3.57E-5f, 2.86E-9f},
    {">C=O (ring)", 2, 28.01053f, 0.0284f, 0.0028f, 55, 94.97f, 75.97f, -164.5f, -126.27f, 30.4f, -0.0829f, 2.36E-4f, -1.31E-7f},
    {"-CHO (aldehyde)", 3, 29.01847f, 0.0379f, 0.003f, 82, 72.24f, 36.9f, -162.03f, -143.48f, 30.9f, -0.0336f, 1.6E-4f, -9.88E-8f},
    {"-COOH (acid)", 4, 45.0179f, 0.0791f, 0.0077f, 89, 169.09f, 155.5f, -426.72f, -387.87f, 24.1f, 0.0427f, 8.04E-5f, -6.87E-8f},
    {"-COO- (ester)", 3, 44.00996f, 0.0481f, 0.0005f, 82, 81.1f, 53.6f, -337.92f, -301.95f, 24.5f, 0.0402f, 4.02E-5f, -4.52E-8f},
    {"=O (others)", 1, 15.99943f, 0.0143f, 0.0101f, 36, -10.5f, 2.08f, -247.61f, -250.83f, 6.82f, 0.0196f, 1.27E-5f, -1.78E-8f},
    {"-NH2", 3, 16.02264f, 0.0243f, 0.0109f, 38, 73.23f, 66.89f, -22.02f, 14.07f, 26.9f, -0.0412f, 1.64E-4f, -9.76E-8f},
    {">NH (nonring)", 2, 15.01469f, 0.0295f, 0.0077f, 35, 50.17f, 52.66f, 53.47f, 89.39f, -1.21f, 0.0762f, -4.86E-5f, 1.05E-8f},
    {">NH (ring)", 2, 15.01469f, 0.013f, 0.0114f, 29, 52.82f, 101.51f, 31.65f, 75.61f, 11.8f, -0.023f, 1.07E-4f, -6.28E-8f},
    {">N- (nonring)", 1, 14.00675f, 0.0169f, 0.0074f, 9, 11.74f, 48.84f, 123.34f, 163.16f, -31.1f, 0.227f, -3.2E-4f, 1.46E-7f},
    {"-N= (nonring)", 1, 14.00675f, 0.0255f, -0.0099f, 0, 74.6f, 0, 23.61f, 0, 0, 0, 0, 0},
    {"-N= (ring)", 1, 14.00675f, 0.0085f, 0.0076f, 34, 57.55f, 68.4f, 55.52f, 79.93f, 8.83f, -0.00384f, 4.35E-5f, -2.6E-8f},
    {"=NH", 2, 15.01469f, 0, 0, 0, 0, 0, 93.7f, 119.66f, 5.69f, -0.00412f, 1.28E-4f, -8.88E-8f},
    {"-CN", 2, 26.01785f, 0.0496f, -0.0101f, 91, 125.66f, 59.89f, 88.43f, 89.22f, 36.5f, -0.0733f, 1.84E-4f, -1.03E-7f},
    {"-NO2", 3, 46.00561f, 0.0437f, 0.0064f, 91, 152.54f, 127.24f, -66.57f, -16.83f, 25.9f, -0.00374f, 1.29E-4f, -8.88E-8f},
    {"-SH", 2, 33.07455f, 0.0031f, 0.0084f, 63, 63.56f, 20.09f, -17.33f, -22.99f, 35.3f, -0.0758f, 1.85E-4f, -1.03E-7f},
    {"-S- (nonring)", 1, 32.0666f, 0.0119f, 0.0049f, 54, 68.78f, 34.4f, 41.87f, 33.12f, 19.6f, -0.00561f, 4.02E-5f, -2.76E-8f},
    {"-S- (ring)", 1, 32.0666f, 0.0019f, 0.0051f, 38, 52.1f, 79.93f, 39.1f, 27.76f, 16.7f, 0.00481f, 2.77E-5f, -2.11E-8f},
}};

// Gates the estimates: without it an all-zero vector would yield the bare constants, such as 198 K
// for the boiling point. Negative counts do not pass alone, but beside a positive one they still
// enter the sums.
bool AnyPositive(const JobackCounts& n)
{
    for (int count : n)
        if (count > 0)
            return true;
    return false;
}

// S(n x increment) in single precision, and the molar mass of the groups.
template <class Increment>
float GroupSum(const JobackCounts& n, Increment increment)
{
    // The sum runs in float and in table order; another type or order can change the last digits.
    // An increment of 0 leaves the sum as it is, so an n/a entry gives no signal here.
    float sum = 0;
    for (int i = 0; i < JobackGroupCount; ++i)
        sum += static_cast<float>(n[i]) * increment(Groups[i]);
    return sum;
}

float MolarMass(const JobackCounts& n)
{
    return GroupSum(n, [](const JobackGroup& g) { return g.M; });
}

bool Fits16Bits(long long value)
{
    // Both ends belong to the range: -32768 and 32767 still fit.
    return value >= std::numeric_limits<int16_t>::min() && value <= std::numeric_limits<int16_t>::max();
}

} // namespace

// Hands out the table itself, not a copy. A row's position is its index in JobackCounts, and the
// header's constants 33 and 35 point at rows too, so inserting or moving a row changes the meaning
// of stored counts and of those constants.
const std::array<JobackGroup, JobackGroupCount>& JobackGroups() { return Groups; }

bool JobackCountOf(const std::string& text, int& count)
{
    bool overflow = false;
    // count is assigned on overflow too, so the return value must be tested before count is used.
    count = CInt(Val(text), overflow);
    return !overflow;
}

bool CalcJobackFormation(const JobackCounts& n, JobackFormationResult& result)
{
    if (!AnyPositive(n))
        return false;
    result.M = MolarMass(n);
    // The factor 1000 turns the table's kJ/mol into kJ/kmol; the added constant is already in
    // kJ/kmol. Two -CH3 groups give 1000 * (2 * -76.45) + 68290 = -84610.
    result.H = 1000 * GroupSum(n, [](const JobackGroup& g) { return g.dHf; }) + 68290;
    result.G = 1000 * GroupSum(n, [](const JobackGroup& g) { return g.dGf; }) + 53880;
    return true;
}

bool CalcJobackCp(const JobackCounts& n, JobackCpResult& result)
{
    if (!AnyPositive(n))
        return false;
    result.M = MolarMass(n);
    // Each coefficient has its own additive constant, applied once per molecule and not per group.
    // Two -CH3 groups give C0 = 2 * 19.5 - 37.93 = 1.07.
    result.C0 = GroupSum(n, [](const JobackGroup& g) { return g.a; }) - 37.93f;
    result.C1 = GroupSum(n, [](const JobackGroup& g) { return g.b; }) + 0.21f;
    result.C2 = GroupSum(n, [](const JobackGroup& g) { return g.c; }) - 3.91E-4f;
    result.C3 = GroupSum(n, [](const JobackGroup& g) { return g.d; }) + 2.06E-7f;
    return true;
}

bool CalcJobackCriticalSums(const JobackCounts& n, JobackCriticalResult& result)
{
    if (!AnyPositive(n))
        return false;
    // M is stored here because CompleteJobackCritical divides it by the critical volume but does
    // not compute it; with a fresh result M would be 0 and so would the density.
    result.M = MolarMass(n);
    // Two -CH3 groups give 198 + 2 * 23.58 = 245.16 K. This is only a proposal: Tc is computed
    // from the Tb passed later, not from TbEstimate.
    result.TbEstimate = 198 + GroupSum(n, [](const JobackGroup& g) { return g.dTb; });
    return true;
}

std::string CompleteJobackCritical(const JobackCounts& n, float Tb, JobackCriticalResult& result)
{
    // Integer totals are kept in 64 bits, so the products cannot wrap before the range tests see
    // them.
    long long atoms = 0, volume = 0;
    for (int i = 0; i < JobackGroupCount; ++i) {
        atoms += static_cast<long long>(n[i]) * Groups[i].nA;
        const long long dV = static_cast<long long>(n[i]) * Groups[i].dVc;
        // The test applies to one group's product before it is added: 504 groups of 65 give 32760
        // and pass, 505 give 32825 and are refused.
        if (!Fits16Bits(dV))
            return "The volume increments of the groups are too large.";
        volume += dV;
    }
    if (!Fits16Bits(atoms))
        return "The number of atoms is too large.";
    const float SumTc = GroupSum(n, [](const JobackGroup& g) { return g.dTc; });
    const float SumPc = GroupSum(n, [](const JobackGroup& g) { return g.dpc; });
    // Two -CH3 groups have 8 atoms, so x = 0.113 + 0.0256 + 0.0024 = 0.141, which makes pc = 100 /
    // 0.141^2, about 5030 kPa. The increment is negative, hence the plus.
    const float x = 0.113f + 0.0032f * static_cast<float>(atoms) - SumPc;
    const float y = 0.584f + 0.965f * SumTc - SumTc * SumTc;
    // Both divisors are tested before result is touched, so a refused estimate leaves it exactly
    // as CalcJobackCriticalSums filled it.
    if (x == 0)
        return "The critical pressure cannot be estimated for these groups (division by zero).";
    if (y == 0)
        return "The critical temperature cannot be estimated for these groups (division by zero).";
    result.nA = static_cast<int>(atoms);
    result.Tb = Tb;
    result.Tf = 122 + GroupSum(n, [](const JobackGroup& g) { return g.dTf; });
    result.pc = 100 / (x * x);
    // Dividing by 1000 turns cm^3/mol into m^3/kmol: two -CH3 groups give (17.5 + 130) / 1000 =
    // 0.1475.
    result.Vc = (17.5f + static_cast<float>(volume)) / 1000;
    // Negative volume increments can outweigh the 17.5: a single phenol -OH gives (17.5 - 25) /
    // 1000 = -0.0075. The density is then not written, and rhoc is meaningful only while this flag
    // is true.
    result.rhocComputed = result.Vc > 0;
    if (result.rhocComputed)
        result.rhoc = result.M / result.Vc;
    // Tc scales directly with the given Tb. For two -CH3 groups y is about 0.6104, so Tb = 245.16
    // K leads to about 401.6 K.
    result.Tc = Tb / y;
    return {};
}

bool LeeKeslerOmega(double Tc, double Tb, double pcKPa, double& omega)
{
    const double pAtm = pcKPa / 100 * 0.98692327; // kPa -> bar -> atm
    // Written as negated comparisons so that NaN is refused as well; the logarithms and the
    // divisions by theta below need positive values.
    if (!(Tc > 0) || !(Tb > 0) || !(pAtm > 0))
        return false;
    // At theta = 0.7 the denominator is about -2.3025 and the numerator about 2.3026 - ln(pAtm),
    // so 10 atm gives an omega near 0 and 100 atm one near 1.
    const double theta = Tb / Tc;
    const double numerator = -std::log(pAtm) - 5.92714 + 6.09648 / theta + 1.28862 * std::log(theta) -
                             0.169347 * std::pow(theta, 6);
    const double denominator = 15.2518 - 15.6875 / theta - 13.4721 * std::log(theta) + 0.43577 * std::pow(theta, 6);
    if (denominator == 0)
        return false;
    omega = numerator / denominator;
    // omega has already been overwritten here, so on this false return it holds a value that is
    // not finite; the earlier returns leave it alone.
    return std::isfinite(omega);
}
