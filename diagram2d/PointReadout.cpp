/*
 * Decides whether a point found near the mouse counts as picked, builds the texts shown for it,
 * and moves the stored extra values after a curve point is deleted. Both deletion questions write
 * their coordinates in the form used for extra values. Only ShiftCurveStore changes data; the
 * other functions just return a result.
 */
#include "diagram2d/PointReadout.h"

#include "engine/NumberFormat.h"

#include <algorithm>

bool IsPicked(const NearestPoint& nearest, int group)
{
    if (nearest.series == -1 || nearest.point == -1 || nearest.distance > PickTolerance)
        return false;
    // The series limit applies to group 1 alone; elsewhere a found point within the tolerance is
    // enough.
    return group != 1 || nearest.series <= MaxCurves;
}

std::string CoordinateText(double value)
{
    return GeneralFormat(static_cast<float>(value), Precision::Single, LocaleStyle('.'));
}

std::string ExtraValueText(float value)
{
    return Str(value);
}

std::optional<std::string> ExtraValueLabel(float code, int row)
{
    if (code >= 0)
        return std::nullopt;
    if (code == -1)
        return row == 0 ? "  T/K = " : " T/K = ";
    if (code == -2)
        return row == 0 ? " p/kPa= " : " p/kPa = ";
    if (row == 0 && code == -3)
        return "  v = ";
    if (row == 0 && code == -4)
        return " eta(V) = ";
    // A negative code without a label still gives an empty string, not nullopt, so the row counts
    // as shown, as with code -3 in row 1.
    return "";
}

std::string DeleteCurvePointQuestion(int point, int curve, float x, float y)
{
    return "(Note: Right-click on a curve\r\n"
           "opens curve design window)\r\n"
           "\r\n"
           "\r\n"
           "Delete point #" + std::to_string(point) + " from the curve #" + std::to_string(curve) + " \r\n"
           "with the coordinates x = " + ExtraValueText(x) + ",  y =" + ExtraValueText(y) + " \r\n"
           "really?\r\n\r\n";
}

std::string DeleteMeasuredPointQuestion(int pointCount, int point, int pointSet, float x, float y)
{
    const std::string size = pointCount == 1
                                 ? std::string("This set of meas. points contains 1 single point. ")
                                 : "This set of meas. points contains " + std::to_string(pointCount) + " measuring points.";
    return "(Note: Right-click on a measuring point\r\n"
           "opens point editing window.)\r\n"
           "\r\n"
           "\r\n" + size + "\r\n"
           "\r\n"
           "Point  " + std::to_string(point) + " of the pointset #" + std::to_string(pointSet) + "\r\n"
           " with the coordinates x = " + ExtraValueText(x) + ",  y =" + ExtraValueText(y) + " \r\n"
           " Really delete?\r\n\r\n";
}

void ShiftCurveStore(CurveStoreArray& store, int curve, int point, int count)
{
    const int last = std::min(count, CurveStoreLastPoint);
    // Ascending order matters: each element is copied down before it is overwritten. With point 3
    // of 5, element 4 goes to 3 and 5 to 4. Starting at 1 or later spares the codes in element 0.
    for (int i = std::max(point, 1); i < last; ++i)
        for (int row = 0; row < CurveStoreArray::Planes; ++row)
            store.set(curve, i, row, store.get(curve, i + 1, row));
}
