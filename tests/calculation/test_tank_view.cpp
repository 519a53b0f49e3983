// The tank view: the liquid surface in the circular cross-section against the exact
// segment area, the texts of the pressure label and the filling level, and the picture.
#include "CalculationWindowSupport.h"

#include "calculation/TankPicture.h"
#include "calculation/frmKessel.h"
#include "common/WindowPlacement.h"

#include <QImage>
#include <QLabel>
#include <QPushButton>

#include <cmath>

namespace {

using calc_window_test::CalculationWindowTest;

// r = 21 % of a window 5200 twips wide; centre of a 5200 x 3760 drawing area.
constexpr double R = 1092, CentreX = 2600, CentreY = 1880;
// The segment of 30 % of the circle: alpha - sin(alpha) cos(alpha) = 0.3 pi, solved by
// bisection: h = r (1 - cos alpha) = 742.897 twips, chord 2 r sin(alpha) = 2069.39 twips.
constexpr double SegmentHeight30 = 742.897, Chord30 = 2069.39;

TEST(TankSurface, ThirtyPercentLiesBelowTheCentre)
{
    TankChord chord;
    ASSERT_TRUE(SolveFillHeight(30, R, false, CentreX, CentreY, chord));
    // Alpha is the half angle of the wetted segment. The height is the 742.897 twips solved above,
    // and the tolerance of 1.5 leaves room for the iteration and for whole twips.
    EXPECT_NEAR(chord.h, SegmentHeight30, 1.5);
    EXPECT_NEAR(chord.x2 - chord.x1, Chord30, 3);
    // Ordinates grow downwards. The lowest point of the circle is at 1880 + 1092 = 2972, so the
    // surface is expected at 2972 - 742.897 = 2229.1, about 349 twips below the centre.
    EXPECT_NEAR(chord.y, CentreY + R - SegmentHeight30, 1.5);
    EXPECT_NEAR((chord.x1 + chord.x2) / 2.0, CentreX, 1);
}

TEST(TankSurface, UpperSegmentIsTheMirror)
{
    TankChord lower, upper;
    ASSERT_TRUE(SolveFillHeight(30, R, false, CentreX, CentreY, lower));
    ASSERT_TRUE(SolveFillHeight(30, R, true, CentreX, CentreY, upper));
    // Mirroring about the centre is exact: both ordinates have to add up to 3760. The upper
    // surface is therefore near 1530.9, and the chord keeps its x positions.
    EXPECT_EQ(upper.y, static_cast<int>(2 * CentreY) - lower.y);
    EXPECT_EQ(upper.x1, lower.x1);
    EXPECT_NEAR(upper.y, CentreY - R + SegmentHeight30, 1.5);
}

TEST(TankSurface, ArcCosine)
{
    EXPECT_NEAR(ArcCosine(0.5), std::acos(0.5), 1e-9);
    EXPECT_NEAR(ArcCosine(1), 0, 1e-5);
    EXPECT_NEAR(ArcCosine(0), std::acos(0.0), 1e-9);
    // The true arc cosine of -0.5 is about 2.094, but negative arguments are expected to give 0. A
    // segment above half would need such an argument, which is why the plan hands the solver the
    // smaller part.
    EXPECT_EQ(ArcCosine(-0.5), 0);
}

TEST(TankPlan, LabelTexts)
{
    // The number keeps at least one decimal and shows more where the value has them: 100 becomes
    // 100.0, while 100.25 stays as it is.
    EXPECT_EQ(PlanTankPicture(100, 30, "", 300, 400).pressureText, "100.0 kPa");
    EXPECT_EQ(PlanTankPicture(100.25f, 30, "", 300, 400).pressureText, "100.25 kPa");
    EXPECT_EQ(PlanTankPicture(1234.5f, 30, "", 300, 400).pressureText, "1234.5 kPa");
    EXPECT_EQ(PlanTankPicture(0, 30, "", 300, 400).pressureText, "Error");
    // A status text takes precedence over the number, so the valid pressure of 500 does not appear
    // in the label.
    EXPECT_EQ(PlanTankPicture(500, 30, "ERROR1", 300, 400).pressureText, " Error: v < B");
    EXPECT_EQ(PlanTankPicture(500, 30, "ERROR2", 300, 400).pressureText, "cf. help \"Tank\"");
    EXPECT_EQ(PlanTankPicture(100, 30, "", 300, 400).fillText, "Filling level 30.0vol.-%");
    // The level is rounded to two decimals here, 12.345 to 12.35, while a whole 30 is written as
    // 30.0.
    EXPECT_EQ(PlanTankPicture(100, 12.345, "", 300, 400).fillText, "Filling level 12.35vol.-%");
}

TEST(TankPlan, LevelsAboveHalfAreSolvedAtTheTop)
{
    const TankPicturePlan seventy = PlanTankPicture(500, 70, "", 300, 400);
    EXPECT_TRUE(seventy.upper);
    EXPECT_FALSE(seventy.full);
    // For 70 % the solver gets the empty part, 100 - 70 = 30, together with the upper flag, so the
    // same segment is drawn from the top.
    EXPECT_NEAR(seventy.workingLevel, 30, 1e-12);
    EXPECT_FALSE(seventy.pressureAlarm);

    const TankPicturePlan brim = PlanTankPicture(500, 99.9, "", 300, 400);
    // Full begins below 100 %: at 99.9 there is no surface left to solve. The pressure alarm is
    // checked separately, at exactly 100.
    EXPECT_TRUE(brim.full);
    EXPECT_EQ(PlanTankPicture(500, 100, "", 300, 400).pressureAlarm, true);
    // A negative pressure also gives a full tank whatever the level, but with an empty filling
    // text.
    EXPECT_TRUE(PlanTankPicture(-20, 40, "", 300, 400).full);
    EXPECT_EQ(PlanTankPicture(-20, 40, "", 300, 400).fillText, "");

    const TankPicturePlan failed = PlanTankPicture(500, 30, "ERROR2", 300, 400);
    EXPECT_TRUE(failed.full);
    EXPECT_TRUE(failed.pressureAlarm);
    // A failed calculation replaces the given 30 % by 100 in the text, so label and picture agree.
    EXPECT_EQ(failed.fillText, "Filling level 100.0vol.-%");
}

TEST(TankPlan, SupercriticalTankHasNoFillingLevel)
{
    const TankPicturePlan plan = PlanTankPicture(5000, 30, "", 400, 400);
    EXPECT_TRUE(plan.supercritical);
    EXPECT_EQ(plan.fillText, "");
}

class TankViewTest : public CalculationWindowTest {
protected:
    // The view takes its input from these globals, so they have to be set before it is opened.
    // Tests that need another status or calculation mode set that before calling this.
    frmKessel& show(float pressure, double level, float T = 135)
    {
        TankPressure = pressure;
        TankFillLevel = level;
        TankTemperature = T;
        return ShowTankView();
    }
    // The colour of the picture at a point given in twips of the drawing area.
    static QColor At(const frmKessel& view, double x, double y)
    {
        // The grab renders the window with its child widgets, so sample points must keep clear of
        // labels and buttons. The cast is needed because grab() is not const.
        const QImage image = const_cast<frmKessel&>(view).grab().toImage();
        return image.pixelColor(TwipsToPixels(static_cast<int>(x), &view), TwipsToPixels(static_cast<int>(y), &view));
    }
    // Drops the alpha byte, so that two colours are compared by red, green and blue alone.
    static QRgb Rgb(const QColor& c) { return c.rgb() & 0xFFFFFF; }

    const QColor liquid{0, 0, 128}, vapour{255, 255, 0}, supercritical{0, 255, 255};
};

TEST_F(TankViewTest, ThirtyPercentIsLiquidBelowTheSurfaceOnly)
{
    frmKessel& view = show(1234.5f, 30);
    EXPECT_EQ(view.windowTitle(), "Tank Calculation (GLOBAL method) ");
    EXPECT_EQ(view.labP->text(), "1234.5 kPa");
    EXPECT_TRUE(ui.isWindowLoaded("frmKessel"));
    // Measured from the opened window, since its real size decides the radius and the centre of
    // the picture.
    const double W = PixelsToTwips(view.width(), &view), H = PixelsToTwips(view.height(), &view);
    const double r = 0.21 * W, surface = H / 2 + r - SegmentHeight30;
    // The points lie 150 twips to either side of the surface, far more than the error of the
    // solver or of the conversion to pixels.
    EXPECT_EQ(Rgb(At(view, W / 2, surface + 150)), Rgb(liquid));
    EXPECT_EQ(Rgb(At(view, W / 2, surface - 150)), Rgb(vapour));
    EXPECT_EQ(Rgb(At(view, W / 2, H / 2)), Rgb(vapour));
    EXPECT_EQ(TankFillLevel, 30); // drawing works on a copy
}

TEST_F(TankViewTest, SeventyPercentHasTheSurfaceAboveTheCentre)
{
    frmKessel& view = show(100, 70);
    EXPECT_EQ(view.labP->text(), "100.0 kPa");
    const double W = PixelsToTwips(view.width(), &view), H = PixelsToTwips(view.height(), &view);
    const double r = 0.21 * W, surface = H / 2 - r + SegmentHeight30;
    // At 70 % the surface is about 349 twips above the centre, so the centre is liquid here, the
    // opposite of the 30 % picture.
    EXPECT_EQ(Rgb(At(view, W / 2, H / 2)), Rgb(liquid));
    EXPECT_EQ(Rgb(At(view, W / 2, surface + 150)), Rgb(liquid));
    EXPECT_EQ(Rgb(At(view, W / 2, surface - 150)), Rgb(vapour));
    EXPECT_EQ(TankFillLevel, 70);
}

TEST_F(TankViewTest, FailedGlobalCalculationDrawsAFullTank)
{
    TankStatus = "ERROR1";
    frmKessel& view = show(500, 30);
    EXPECT_EQ(view.labP->text(), " Error: v < B");
    const double W = PixelsToTwips(view.width(), &view), H = PixelsToTwips(view.height(), &view);
    const double r = 0.21 * W;
    // With 30 % this upper point would be vapour; liquid at both ends of the diameter shows that
    // the whole circle is filled.
    EXPECT_EQ(Rgb(At(view, W / 2, H / 2 - 0.8 * r)), Rgb(liquid));
    EXPECT_EQ(Rgb(At(view, W / 2, H / 2 + 0.8 * r)), Rgb(liquid));
    EXPECT_EQ(view.labP->palette().color(QPalette::Window), QColor(255, 0, 0));
}

TEST_F(TankViewTest, SupercriticalTankIsOneColour)
{
    GlobalCalculation = false;
    frmKessel& view = show(9000, 30, 200);
    EXPECT_EQ(view.windowTitle(), "Tank Calculation (PARTIAL method)");
    const double W = PixelsToTwips(view.width(), &view), H = PixelsToTwips(view.height(), &view);
    const double r = 0.21 * W;
    EXPECT_EQ(Rgb(At(view, W / 2, H / 2 + 0.8 * r)), Rgb(vapour)); // PARTIAL: yellow
    view.close();
    // Delivers the pending deletion now, so that the next call opens a new window. The reference
    // to the first one must not be used afterwards; W, H and r are plain numbers and are used
    // again for the second window.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    GlobalCalculation = true;
    frmKessel& global = show(9000, 30, 200);
    EXPECT_EQ(Rgb(At(global, W / 2, H / 2 + 0.8 * r)), Rgb(supercritical));
}

TEST_F(TankViewTest, ResizingDrawsAgain)
{
    frmKessel& view = show(100, 30);
    view.resize(view.width() * 2, view.height() * 2);
    // The picture has to be made anew at the new size; a stretched or old one would not match the
    // window.
    EXPECT_EQ(view.picture().size(), view.size());
    const double W = PixelsToTwips(view.width(), &view), H = PixelsToTwips(view.height(), &view);
    const double r = 0.21 * W;
    EXPECT_EQ(Rgb(At(view, W / 2, H / 2 + 0.9 * r)), Rgb(liquid));
    // QRect::right() is one less than left plus width, hence the + 1. The button keeps its
    // distance of 200 twips from the right edge.
    EXPECT_EQ(view.cmdKesselHlp->geometry().right() + 1, view.width() - TwipsToPixels(200, &view));
}

TEST_F(TankViewTest, HelpButtonOpensItsTopic)
{
    show(100, 30).cmdKesselHlp->click();
    // Comparing the whole list also shows that one click opens one topic and no other.
    EXPECT_EQ(helpTopics, std::vector<int>{9000});
}

} // namespace
