// Hyperbolic functions of the heat-capacity forms, from e^x and e^-x. Each clears err and
// reports overflow of e^x (|x| above about 709) or, for coth, x = 0 with err = true and 0.
#pragma once

double SinhX(double x, bool& err);
double CoshX(double x, bool& err);
double CothX(double x, bool& err);
double TanhX(double x, bool& err);
