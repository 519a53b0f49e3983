// Ordering a finished point list of the curve generator: elements 1..count ascending by x
// or by y. Points with equal keys keep their order; element 0 (the header) is not touched.
// A count beyond the list is cut to the list.
#pragma once

#include "curves/CurveData.h"

void SortPointsByX(int count, CurvePointList& points);
void SortPointsByY(int count, CurvePointList& points);
