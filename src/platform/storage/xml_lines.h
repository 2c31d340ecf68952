// Reading a document that is one element for each line, as a language file is.
#pragma once

#include <string>
#include <string_view>
#include <vector>

/// The markup inside each child of the root, with its entities left as they are. Throws if it is not well formed.
std::vector<std::string> ReadXmlLines(std::string_view xml);
