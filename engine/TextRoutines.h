#pragma once

#include <cstdint>
#include <string>
#include <string_view>

// The runtime's text routines, with the semantics the engine's call sites rely on:
// fields are counted from 1, every separator cuts (so empty fields count and a
// trailing separator makes an empty last field), and positions are 1-based.

// Field `index` of `source` cut at every `separator`; "" for an index that names no field.
std::string NthField(std::string_view source, char separator, std::int64_t index);

// The number of fields as NthField counts them: separators + 1 ("" is one empty field).
std::int64_t CountFields(std::string_view source, char separator);

// 1-based position of the first occurrence of `find` at or after `start`
// (start 0 or 1 search from the beginning), 0 when there is none.
std::int64_t InStr(std::int64_t start, std::string_view source, std::string_view find);

// Byte-counting twin of InStr; the engine's digit strings are ASCII, so both agree.
std::int64_t InStrB(std::int64_t start, std::string_view source, std::string_view find);

// Decimal text of a number: no leading zeros, no padding.
std::string Str(std::int64_t value);

// The decimal number at the start of `text` as a double; 0 when there is none.
double Val(std::string_view text);

// Val truncated toward zero, as the engine reads cell numbers back from its lists.
std::int64_t ValInt(std::string_view text);
