// An XML file of the content whose root holds one element for each string.
#pragma once

#include <string>
#include <vector>

struct XmlStrings {
  /// Throws a ContentError when the file is missing or malformed.
  static XmlStrings Load(const std::string& path);

  /// The elements' names and texts, in the order of the file.
  std::vector<std::string> names, texts;
};
