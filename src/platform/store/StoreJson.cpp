/*
 * Turns the store's entries into one flat JSON object and back. Reading puts each member either
 * into entries or, as a line giving the reason, into dropped. Text that does not parse, or is not
 * an object, yields no entries and one dropped line, so damaged() covers both partial and total
 * loss.
 */
#include "platform/store/StoreJson.h"

#include <nlohmann/json.hpp>

#include <cstdint>
#include <limits>

namespace railhead {

namespace {
bool fitsInt32(const nlohmann::json& value) {
  // Unsigned values are compared before any conversion to int64_t: 18446744073709551615 would turn
  // into -1 there and pass the range test below.
  if (value.is_number_unsigned()) return value.get<uint64_t>() <= uint64_t{std::numeric_limits<int32_t>::max()};
  if (!value.is_number_integer()) return false;
  int64_t v = value.get<int64_t>();
  return v >= std::numeric_limits<int32_t>::min() && v <= std::numeric_limits<int32_t>::max();
}
}  // namespace

std::string storeToJson(const StoreEntries& entries) {
  nlohmann::json object = nlohmann::json::object();
  for (const auto& [key, value] : entries) {
    if (auto* i = std::get_if<int32_t>(&value)) object[key] = *i;
    else object[key] = std::get<std::string>(value);
  }
  // Invalid UTF-8 in a typed name is replaced rather than refused: one odd character must not
  // cost the player the whole save.
  return object.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

StoreJsonRead storeFromJson(std::string_view text) {
  StoreJsonRead read;
  // The last argument turns exceptions off, so bad text comes back as a discarded value.
  nlohmann::json parsed = nlohmann::json::parse(text.begin(), text.end(), nullptr, false);
  if (parsed.is_discarded()) {
    read.dropped.push_back("the saved text is not JSON");
    return read;
  }
  if (!parsed.is_object()) {
    read.dropped.push_back(std::string("the saved text is a JSON ") + parsed.type_name() + ", not an object");
    return read;
  }
  for (const auto& [key, value] : parsed.items()) {
    if (value.is_string()) {
      read.entries.emplace(key, value.get<std::string>());
    } else if (fitsInt32(value)) {
      read.entries.emplace(key, static_cast<int32_t>(value.get<int64_t>()));
    } else {
      // Reached by 1.5, 3000000000, true, null and nested values; the loop goes on with the other
      // members.
      read.dropped.push_back("\"" + key + "\": " + value.dump() + " is not a whole number of 32 bits or a text");
    }
  }
  return read;
}

}  // namespace railhead
