#pragma once
// Numbers and colours in XML attributes, read strictly: a value that is there but malformed is
// told apart from one that is missing.

#include <array>
#include <cstdint>
#include <optional>

#include <pugixml.hpp>

namespace tiledmap {

enum class AttributeRead { Missing, Read, Malformed };

// A whole decimal number (spaces around it allowed) into `value`.
AttributeRead ReadIntAttribute(const pugi::xml_node& node, const char* name, std::int64_t& value);
// A decimal number with an optional fraction, as opacities are written.
AttributeRead ReadRealAttribute(const pugi::xml_node& node, const char* name, double& value);
// "#RRGGBB", "RRGGBB", "#AARRGGBB" or "AARRGGBB" as (r, g, b, a); alpha 255 when not given.
std::optional<std::array<std::uint8_t, 4>> ParseColour(const char* text);

}  // namespace tiledmap
