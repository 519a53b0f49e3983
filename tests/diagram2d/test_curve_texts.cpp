// The two stages of a drawn curve's texts as plain functions: legend entry, status-bar
// description and curve label for the diagram types, iso sections, process lines, tie lines,
// the inversion curve and the isohygric line. The expected texts are written out by hand.
#include "diagram2d/CurveTexts.h"

#include <gtest/gtest.h>

namespace {

// The expected texts are put together from these fixed pieces. In the expectations below,
// projections, the inversion curve and the isohygric line end with Models, while isotherms and
// isochores of the section diagrams end with ModelsEos, so the two endings are not
// interchangeable.
const std::string PengRobinson = "CEOS Peng / Robinson";
const std::string Models = " (according to setting \"Models\")";
const std::string ModelsEos = " (according to setting \"Models/EOS\")";

// Gives a complete input from which a test changes only what it is about. In these tests kind 1
// stands for an isotherm, 2 for an isobar, 3 for an isochore, 5 for coexistence and
// vapour-pressure curves, 6 for the inversion curve and 7 for a database function. The value
// 0.0625 is 1/16 and exact in a float, so its printed digits carry no rounding error.
CurveTextInput Input(int curveNo, const std::string& tag, int type, int kind)
{
    CurveTextInput in;
    in.curveNo = curveNo;
    in.curveTag = tag;
    in.diagramType = type;
    in.curveKind = kind;
    in.eosName = PengRobinson;
    in.vpName = "none";
    in.dhvName = "none";
    in.isoT = 300;
    in.isoP = 1000;
    in.isoV = 0.0625f;
    in.vcCalc = 0.07;
    in.substanceName = "Water";
    return in;
}

// Both stages from the texts the drawing starts with.
CurveTextState Texts(const CurveTextInput& in, const std::string& message = "")
{
    // Both stages work on the same state, and their order matters: the second may replace what the
    // first wrote or leave it standing. The legend starts with two blanks and the message, the
    // series label is empty and the curve label is unset. Where an expected legend begins with two
    // or more blanks, this start text is still in it.
    CurveTextState t{"  " + message, "", std::nullopt, false, false};
    CurveTextsByType(in, t);
    CurveTextsOfSection(in, t);
    return t;
}

} // namespace

// The blanks are part of the expected texts. The tag ends with a blank and the p-V series label
// also ends with one, while the legend keeps its two starting blanks.
TEST(CurveTexts, LiquidBranchOfThePvProjection)
{
    CurveTextInput in = Input(3, "C.3 (L) ", 6, 5);
    const CurveTextState t = Texts(in);
    EXPECT_EQ(t.seriesLabel, "C.3 (L) p-V projection,  CEOS Peng / Robinson ");
    EXPECT_EQ(t.legendText, "  p-V projection (coexistence curve V - L); CEOS Peng / Robinson" + Models);
    EXPECT_EQ(t.curveLabel, "3 (L)");
    // The same input becomes the vapour branch of curve 4 by changing parameter, tag and number
    // together, so the test does not show which of them supplies the "(V)".
    in.curveParam = 1.0;
    in.curveTag = "C.4 (V) ";
    in.curveNo = 4;
    EXPECT_EQ(Texts(in).curveLabel, "4 (V)");
}

TEST(CurveTexts, RhoPProjectionEndsWithTheEosName)
{
    EXPECT_EQ(Texts(Input(2, "C.2 (L) ", 27, 5)).seriesLabel, "C.2 (L) rho-p projection from  CEOS Peng / Robinson");
}

TEST(CurveTexts, BranchLabelsOfTheFunctionProjections)
{
    // An unset label is meant here, not an empty text. Type 70 with the same tag does set one.
    EXPECT_FALSE(Texts(Input(2, "C.2 (L) ", 68, 5)).curveLabel); // 68, 69: tag suffix only
    EXPECT_EQ(Texts(Input(2, "C.2 (L) ", 70, 5)).curveLabel, "2 (L)");
}

TEST(CurveTexts, IsothermOfThePvDiagram)
{
    // The second stage replaces the legend: it begins with one blank instead of the two of the
    // start text. The series label has two blanks after "C.1", one from the tag and one from the
    // section text.
    const CurveTextState t = Texts(Input(1, "C.1 ", 1, 1));
    EXPECT_EQ(t.seriesLabel, "C.1  p-V intersection, T = 300.0 K , CEOS Peng / Robinson ");
    EXPECT_EQ(t.legendText, " p-V section display (isothermal),  CEOS Peng / Robinson" + ModelsEos);
    EXPECT_FALSE(t.curveLabel);
}

TEST(CurveTexts, IsobarWithTheOpenEnding)
{
    CurveTextInput in = Input(2, "C.2 ", 33, 2);
    // As a float this value is about 101.324997, a little under the half. The expected 101.33
    // therefore requires rounding by the decimal digits 101.325; rounding the exact binary value
    // to two places would give 101.32.
    in.isoP = 101.325f;
    const CurveTextState t = Texts(in);
    EXPECT_EQ(t.seriesLabel, "C.2  Residual Function delta(Cp)-T intersection,  101.33 kPa, CEOS Peng / Robinson ");
    EXPECT_EQ(t.legendText, " Residual Heat Capac. delta(Cp)-T section display (isobaric),  CEOS Peng / Robinson"
                            " (according to setting \"Models/EOS\"");
}

TEST(CurveTexts, IsothermOfAnUnlistedTypeKeepsTheFirstStage)
{
    // Type 14 has no section text for an isotherm, so the second stage adds nothing. The legend is
    // still the two starting blanks plus " CEOS Peng / Robinson" from the first stage, and the
    // series label stays empty.
    const CurveTextState t = Texts(Input(1, "C.1 ", 14, 1));
    EXPECT_EQ(t.legendText, "   CEOS Peng / Robinson");
    EXPECT_EQ(t.seriesLabel, "");
}

TEST(CurveTexts, DatabaseFunctionWithItsValidityRange)
{
    CurveTextInput in = Input(1, "C.1 ", 300, 7);
    in.limitTLow = 250;
    in.limitTHigh = 500;
    const CurveTextState t = Texts(in);
    EXPECT_EQ(t.legendText, "  Database function rho(L) = f(T), validity T =  250 ... 500 K");
    EXPECT_EQ(t.seriesLabel, "C.1 rho(L), KVT equ.");
    in.diagramType = 301;
    // Unit 2 turns the density label into one for the reduced volume.
    in.volumeUnit = 2;
    EXPECT_EQ(Texts(in).seriesLabel, "C.1 red.Vol. from KVT equ. rho(L)");
    // With a unit that has no text, the function name drops out but the validity range is still
    // appended. That is why the legend begins with a comma after its two blanks, and why the
    // series label stays empty.
    in.volumeUnit = -1;
    EXPECT_EQ(Texts(in).legendText, "  , validity T =  250 ... 500 K");
    EXPECT_EQ(Texts(in).seriesLabel, "");
}

// The phase comes from comparing the isochore's volume with vcCalc, here 0.07: 0.05 lies below it
// and gives (L), 0.5 lies above it and gives (V). 0.07f is not exactly the double 0.07, so the
// critical case needs a tolerance rather than an equality test.
TEST(CurveTexts, IsochoresByPhase)
{
    CurveTextInput in = Input(2, "C.2 ", 5, 3);
    in.isoV = 0.07f; // the critical volume of the equation
    CurveTextState t = Texts(in);
    EXPECT_EQ(t.curveLabel, "2(cr)");
    EXPECT_EQ(t.seriesLabel, "C.2  p-T intersection (crit), 0.07 m^3/kmol , CEOS Peng / Robinson ");
    EXPECT_EQ(t.legendText, " p-T intersection (crit-phase; isochoric),  , CEOS Peng / Robinson" + ModelsEos);

    in.isoV = 0.05f;
    t = Texts(in);
    EXPECT_EQ(t.curveLabel, "2(L)");
    EXPECT_EQ(t.seriesLabel, "C.2  p-T intersection (L), 0.05 m^3/kmol , CEOS Peng / Robinson ");

    in.diagramType = 1; // no section text: the phase texts alone
    in.volumeUnit = 1;
    // The factor changes the printed volume only: 0.05 * 2 is shown as 0.1 m^3/kg. The phase is
    // still judged on the unconverted 0.05 and stays (L), whereas 0.1 compared with 0.07 would
    // have given (V).
    in.volumeFactor = 2;
    EXPECT_EQ(Texts(in).seriesLabel, "C.2  (L) 0.1 m^3/kg , CEOS Peng / Robinson ");

    in.isoV = 0.5f;
    EXPECT_EQ(Texts(in).curveLabel, "2(V)");
    // A tie line takes the bare curve number, although the same volume gave "2(V)" just before.
    in.tieLineRequest = true;
    EXPECT_EQ(Texts(in).curveLabel, "2");
}

TEST(CurveTexts, IsochoreCloseToTheCriticalVolume)
{
    CurveTextInput in = Input(1, "C.1 ", 5, 3);
    in.vcCalc = 0.1;
    in.isoV = 0.09999985f; // below 0.999999 Vc
    EXPECT_EQ(Texts(in).curveLabel, "1(L)");
    in.isoV = 0.09999995f; // between the bounds
    EXPECT_EQ(Texts(in).curveLabel, "1(cr)");
    in.isoV = 0.10000015f; // above 1.000001 Vc
    EXPECT_EQ(Texts(in).curveLabel, "1(V)");
}

TEST(CurveTexts, InversionCurve)
{
    const CurveTextState t = Texts(Input(1, "C.1 ", 105, 6));
    EXPECT_EQ(t.seriesLabel, "C.1   curve of inversion, CEOS Peng / Robinson ");
    EXPECT_EQ(t.curveLabel, "(1) delta = 0 ");
    EXPECT_EQ(t.legendText, "   p-T inversion curve Joule-Thomson effect, CEOS Peng / Robinson" + Models);
}

TEST(CurveTexts, ProcessLines)
{
    // The process-line kind picks the text, not the curve kind: kind 1 prints the temperature
    // although the curve kind is 2 throughout. Kind 6 has no value to print, and the unknown kind
    // 9 leaves the bare prefix, without even the curve tag.
    CurveTextInput in = Input(2, "C.2 ", 3, 2);
    in.processLineActive = true;
    in.processLineKind = 1;
    EXPECT_EQ(Texts(in).seriesLabel, "C.2 Process line Isotherm300.0 K ");
    in.processLineKind = 2;
    EXPECT_EQ(Texts(in).seriesLabel, "C.2 Process line Isobar1000.0 kPa ");
    in.processLineKind = 6;
    EXPECT_EQ(Texts(in).seriesLabel, "C.2 Process line Polytropic line");
    in.processLineKind = 9;
    EXPECT_EQ(Texts(in).seriesLabel, "Process line ");
}

TEST(CurveTexts, StateInputLineOfTheExergyDiagram)
{
    CurveTextInput in = Input(1, "C.1 ", 201, 1);
    // The process line itself is not active here, so the input of a state gives the ordinary
    // isotherm texts and not "Process line".
    in.processLineKind = 7;
    in.processDiagramType = 21;
    const CurveTextState t = Texts(in);
    EXPECT_EQ(t.seriesLabel, "C.1  E(H)-H intersection, T = 300.0 K , CEOS Peng / Robinson ");
    EXPECT_EQ(t.legendText, " Exergy E(H) vs. H,intersection,  isothermal; CEOS Peng / Robinson" + ModelsEos);
}

// The coexistence curve inserted into the h-s diagram after a state input there (the
// process-line kind still 7) describes the coexistence curve, not the isotherm of the input.
TEST(CurveTexts, CoexistenceCurveAfterAStateInputKeepsItsOwnTexts)
{
    CurveTextInput in = Input(6, "C.6 (L) ", 120, 5);
    in.processLineKind = 7;
    in.processDiagramType = 107;
    // Differs from the usual 300, so an isotherm text slipping in would show up as 450.0 K.
    in.isoT = 450;
    const CurveTextState t = Texts(in);
    EXPECT_EQ(t.seriesLabel, "C.6 (L) H-S projection fom  CEOS Peng / Robinson ");
    EXPECT_EQ(t.legendText, "  H-S projection (coexistence curve V - L); CEOS Peng / Robinson" + Models);
    EXPECT_EQ(t.curveLabel, "6 (L)");
}

// The vapour fraction keeps its value in the user's locale: 0.5 reads "0,5" under a decimal
// comma, not "5,0" as a re-read of " .5" would give.
TEST(CurveTexts, IsohygricLineInTheLocale)
{
    CurveTextInput in = Input(3, "C.3 ", 1, 5);
    in.processLineKind = 8;
    in.curveParam = 0.5;
    in.decimalSeparator = ',';
    const CurveTextState t = Texts(in);
    EXPECT_EQ(t.seriesLabel, "C.3  Isohygric, 0,5  CEOS Peng / Robinson");
    // Only the series label follows the locale. The legend keeps the point and the form without a
    // leading zero, " .5", even when the separator is a comma.
    EXPECT_EQ(t.legendText, "Isohygric (projection V-L) for etaV =  .5 from CEOS Peng / Robinson" + Models);
    // The input is passed as const, so the used-up kind is reported through the state for the
    // caller to clear.
    EXPECT_TRUE(t.processLineKindCleared);
    in.decimalSeparator = '.';
    in.curveParam = 0.25;
    EXPECT_EQ(Texts(in).seriesLabel, "C.3  Isohygric, 0.25  CEOS Peng / Robinson");
}

TEST(CurveTexts, VapourPressureByConcept)
{
    CurveTextInput in = Input(1, "C.1 ", 9, 5);
    EXPECT_EQ(Texts(in).legendText,
              "  p(LV) calculated from CEOS Peng / Robinson (according to setting \"Models\"). GOBAL concept");
    EXPECT_EQ(Texts(in).seriesLabel, "C.1 p(LV) from CEOS Peng / Robinson ");
    // Leaving the global concept switches the source from the equation of state to the chosen
    // vapour-pressure equation. Equation 5 also appends its two parameters, with A = 12.5 written
    // as "12,5" under the decimal comma.
    in.globalConcept = false;
    in.vpEqNo = 5;
    in.vpName = "August (correlated)";
    in.augustA = 12.5f;
    in.augustB = -4000;
    in.decimalSeparator = ',';
    EXPECT_EQ(Texts(in).legendText, "  p(LV)according to EVP setting (=> \"Models\")August (correlated), PARTIAL concept"
                                    "; AUGUST-Par: A = 12,5, B = -4000 K");
    // With the flag set, the message stands alone in the legend and no model text is appended. The
    // series label is built all the same.
    in.messageFlag = true;
    const CurveTextState t = Texts(in, "no vapour pressure above Tc");
    EXPECT_EQ(t.legendText, "  no vapour pressure above Tc");
    EXPECT_EQ(t.seriesLabel, "C.1 p(LV) August (correlated) ");
}

TEST(CurveTexts, TieLinesAndUnstableCurves)
{
    // The curve kind selects which quantity is held constant: T for 1, p for 2, v for 3. Legend
    // and series label format the same number differently, for example 0.0625 and " .0625", so
    // both spellings are expected.
    CurveTextInput in = Input(5, "C.5 ", 1, 1);
    in.tieLineRequest = true;
    CurveTextState t = Texts(in);
    EXPECT_TRUE(t.tieLineWidth);
    EXPECT_EQ(t.seriesLabel, "C.5   Tie line ; T =  300 K; CEOS Peng / Robinson");
    EXPECT_EQ(t.legendText, "Water: Tie line VL ; T = 300.0 K ;  CEOS Peng / Robinson");
    in.curveKind = 3;
    t = Texts(in);
    EXPECT_EQ(t.seriesLabel, "C.5   Tie line ; v =  .0625 m^3/kmol; CEOS Peng / Robinson");
    EXPECT_EQ(t.legendText, "Water: Tie line V-L ; v/m^3/kmol = 0.0625;  CEOS Peng / Robinson");

    in.tieLineRequest = false;
    in.sCurveRequest = true;
    in.curveKind = 2;
    t = Texts(in);
    EXPECT_EQ(t.seriesLabel, "C.5   instab./metastab. curve ;p =  1000 kPa;CEOS Peng / Robinson");
    EXPECT_EQ(t.legendText, "Water: insertion instable/metastable curve ; p =  1000kPa;  CEOS Peng / Robinson");
    // The unstable curve shares the text pattern of the tie line but not its line width.
    EXPECT_FALSE(t.tieLineWidth);
}

// Without an equation of state the texts that name it are left as they were.
TEST(CurveTexts, NoEquationOfStateLeavesItsTexts)
{
    CurveTextInput in = Input(1, "C.1 ", 6, 5);
    in.eosName.reset();
    CurveTextState t = Texts(in);
    EXPECT_EQ(t.legendText, "  ");
    EXPECT_EQ(t.seriesLabel, "");
    in.diagramType = 1;
    in.curveKind = 1;
    t = Texts(in);
    EXPECT_EQ(t.seriesLabel, "C.1  p-V intersection, T = 300.0 K "); // the model suffix is empty
    EXPECT_EQ(t.legendText, "  ");
    // The width flag does not depend on the equation of state, but the tie-line text does. Without
    // a name that text is not written, and the label from the section stage remains.
    in.tieLineRequest = true;
    t = Texts(in);
    EXPECT_TRUE(t.tieLineWidth);
    EXPECT_EQ(t.seriesLabel, "C.1  p-V intersection, T = 300.0 K ");
}
