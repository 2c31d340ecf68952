/*
 * Parses the file's bytes and copies the root's children into two parallel lists, where one index
 * gives a name and its text.
 */
#include "platform/content/xml_strings.h"

#include <pugixml.hpp>

#include "engine/assets/content.h"

XmlStrings XmlStrings::Load(const std::string& path) {
  const std::string bytes = Content::Read(path);
  pugi::xml_document document;
  const pugi::xml_parse_result parsed = document.load_buffer(bytes.data(), bytes.size());
  if (!parsed) throw ContentError(path + ": " + parsed.description());

  XmlStrings strings;
  for (const pugi::xml_node element : document.first_child()) {
    strings.names.emplace_back(element.name());
    // An element without text gives an empty string, so the lists stay equally long.
    strings.texts.emplace_back(element.text().get());
  }
  return strings;
}
