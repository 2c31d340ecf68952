/*
 * Derives paths by value: joining a segment or taking the parent leaves the original path
 * unchanged.
 */
#include "platform/remote/document.h"

#include <fmt/format.h>

#include <algorithm>

DocumentPath DocumentPath::operator/(std::string segment) const {
  DocumentPath longer = *this;
  longer.segments.push_back(std::move(segment));
  return longer;
}

std::string DocumentPath::Text() const { return fmt::to_string(fmt::join(segments, "/")); }

// A path of one segment is its own parent, so the result keeps a last segment for Id.
DocumentPath DocumentPath::Parent() const {
  DocumentPath parent = *this;
  if (segments.size() > 1) parent.segments.pop_back();
  return parent;
}

bool DocumentPath::IsWellFormed() const {
  return std::ranges::none_of(
      segments, [](const std::string& segment) { return segment.empty() || segment.find('/') != std::string::npos; });
}
