// The arithmetic that content may write in place of a number, as in "=$col * 1.2 - 3".
#pragma once

#include <string_view>

/// Numbers, + - * / %, brackets, and sin, cos (of degrees), floor and abs. Throws a `ContentError`.
double EvaluateFormula(std::string_view formula);
