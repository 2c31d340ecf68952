/*
 * Parses the text and makes one string from each child of the root, in document order, by printing
 * that child's own children as raw markup.
 */
#include "platform/storage/xml_lines.h"

#include <pugixml.hpp>
#include <sstream>
#include <stdexcept>

std::vector<std::string> ReadXmlLines(std::string_view xml) {
  constexpr unsigned kParsing = pugi::parse_cdata | pugi::parse_eol | pugi::parse_comments | pugi::parse_ws_pcdata;
  pugi::xml_document document;
  const pugi::xml_parse_result result = document.load_buffer(xml.data(), xml.size(), kParsing);
  if (!result) throw std::runtime_error(result.description());

  std::vector<std::string> lines;
  for (const pugi::xml_node line : document.document_element().children()) {
    const bool isBlank = std::string_view(line.value()).find_first_not_of(" \t\r\n") == std::string_view::npos;
    // Drops the white space between lines, which parse_ws_pcdata keeps. An element's value is
    // blank too, so the type test is what lets an empty line through as an empty string.
    if (line.type() == pugi::node_pcdata && isBlank) continue;
    std::ostringstream markup;
    for (const pugi::xml_node part : line.children())
      part.print(markup, "", pugi::format_raw | pugi::format_no_escapes);
    lines.push_back(markup.str());
  }
  return lines;
}
