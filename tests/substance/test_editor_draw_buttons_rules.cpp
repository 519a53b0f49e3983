// The rules of the substance editor's draw buttons: the diagram and menu item of each
// button, the vapour-pressure table by equation, and the refusal over other axes.
#include "substance/EditorDrawButtons.h"

#include <gtest/gtest.h>

// A request depends on three inputs: the button, the vapour-pressure equation number and the form
// of the ideal-gas heat capacity. The cases here pass 0 as the equation number, so these buttons
// have to work without a chosen vapour-pressure equation.
TEST(EditorDrawRules, EachButtonAsksForItsDiagram)
{
    struct Case {
        EditorDraw button;
        int cpIdForm, type, item;
        const char* axes;
    };
    // Ideal-gas heat capacity appears twice because its form picks the diagram: form 1 gives type
    // 302 at menu item 5, form 2 gives type 311 at item 6.
    const Case cases[] = {{EditorDraw::LiquidDensity, 1, 300, 1, "rT"},
                          {EditorDraw::SolidDensity, 1, 310, 3, "rT"},
                          {EditorDraw::EnthalpyOfVaporization, 1, 305, 4, ""},
                          {EditorDraw::IdealGasCp, 1, 302, 5, "cT"},
                          {EditorDraw::IdealGasCp, 2, 311, 6, "cT"},
                          {EditorDraw::LiquidCp, 1, 303, 7, "cT"},
                          {EditorDraw::SolidCp, 0, 304, 8, "cT"}};
    for (const Case& c : cases) {
        const auto request = EditorDrawRequestOf(c.button, 0, c.cpIdForm);
        ASSERT_TRUE(request.has_value()) << c.type;
        EXPECT_EQ(request->diagramType, c.type);
        EXPECT_EQ(request->menuItem, c.item) << c.type;
        EXPECT_FALSE(request->vaporPressureSubmenu);
        EXPECT_EQ(request->requiredAxes, c.axes);
    }
    // Form 0 leaves no curve to draw, so the result is empty even though an equation number is
    // given.
    EXPECT_FALSE(EditorDrawRequestOf(EditorDraw::IdealGasCp, 3, 0).has_value());
}

TEST(EditorDrawRules, VaporPressureByEquation)
{
    // Row eq - 1 belongs to equation eq, and the menu order differs from the equation order:
    // equation 1 expects item 2 with type 308, equation 3 expects item 0 with type 306.
    const std::pair<int, int> itemAndType[] = {{2, 308}, {3, 309}, {0, 306}, {1, 307},
                                               {4, 312}, {5, 313}, {6, 314}, {7, 315}};
    for (int eq = 1; eq <= 8; ++eq) {
        const auto request = EditorDrawRequestOf(EditorDraw::VaporPressure, eq, 0);
        ASSERT_TRUE(request.has_value()) << eq;
        EXPECT_EQ(request->menuItem, itemAndType[eq - 1].first) << eq;
        EXPECT_EQ(request->diagramType, itemAndType[eq - 1].second) << eq;
        EXPECT_TRUE(request->vaporPressureSubmenu);
        EXPECT_EQ(request->requiredAxes, "pT");
    }
    // The mirror case: without an equation there is no request, although a heat-capacity form is
    // given.
    EXPECT_FALSE(EditorDrawRequestOf(EditorDraw::VaporPressure, 0, 1).has_value());
}

TEST(EditorDrawRules, RefusalOverOtherAxes)
{
    // A refusal needs required axes, an existing diagram and different axes in it. Dropping one of
    // these gives nullopt, as the last five checks show.
    const std::string deleteIt = "\r\n\r\nDelete the existing 2D-diagram.";
    EXPECT_EQ(EditorDrawRefusal("rT", true, "pT", 0),
              "Insertion of this curve is only possible in a rho-T diagram, \r\nnot in a p-T diagram." + deleteIt);
    EXPECT_EQ(EditorDrawRefusal("cT", true, "rT", 3),
              "Insertion of this curve is only possible in a c-T diagram, \r\nnot in a p-T diagram." + deleteIt);
    EXPECT_EQ(EditorDrawRefusal("pT", true, "hT", 0), "Inserting this curve only possible in a p-T diagram." + deleteIt);
    EXPECT_EQ(EditorDrawRefusal("pT", true, "pT", 0), std::nullopt);
    EXPECT_EQ(EditorDrawRefusal("pT", false, "hT", 0), std::nullopt);
    EXPECT_EQ(EditorDrawRefusal("rT", true, "pv", 1), std::nullopt); // points of the point editor
    EXPECT_EQ(EditorDrawRefusal("rT", true, "pv", 2), std::nullopt);
    EXPECT_EQ(EditorDrawRefusal("", true, "pv", 0), std::nullopt);
}
