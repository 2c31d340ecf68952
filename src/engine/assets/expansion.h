// Works the templates, parameters, rows and formulas of a content file in. docs/content.md tells the rules.
#pragma once

#include <string>

#include "engine/assets/value.h"

/// Throws a `ContentError` with the file, the place and the cause.
Value ExpandFile(const std::string& path);
