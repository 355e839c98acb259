#include "platform/store/StoreJson.h"

#include <nlohmann/json.hpp>

#include <cmath>
#include <cstdint>
#include <optional>
#include <limits>

namespace railhead {

namespace {
bool fitsInt32(const nlohmann::json& value) {
  if (value.is_number_unsigned()) return value.get<uint64_t>() <= uint64_t{std::numeric_limits<int32_t>::max()};
  if (!value.is_number_integer()) return false;
  int64_t v = value.get<int64_t>();
  return v >= std::numeric_limits<int32_t>::min() && v <= std::numeric_limits<int32_t>::max();
}

std::optional<int32_t> wholeReal(const nlohmann::json& value) {
  if (!value.is_number_float()) return std::nullopt;
  double v = value.get<double>();
  if (!std::isfinite(v) || v != std::trunc(v) || v < std::numeric_limits<int32_t>::min() ||
      v > std::numeric_limits<int32_t>::max())
    return std::nullopt;
  return static_cast<int32_t>(v);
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
  // The store holds only numbers and texts: a list or an object inside the item is never
  // built, however deep it nests (a deep one would exhaust a phone's stack in the parse's
  // clean-up and stop the game from starting on every visit). It is named and dropped alone.
  std::string key;
  auto keepFlat = [&](int depth, nlohmann::json::parse_event_t event, nlohmann::json& parsed) {
    using Event = nlohmann::json::parse_event_t;
    if (event == Event::key && depth == 1) key = parsed.get<std::string>();
    if ((event == Event::object_start || event == Event::array_start) && depth >= 1) {
      if (depth == 1)
        read.dropped.push_back("\"" + key + "\": " + (event == Event::object_start ? "an object" : "a list") +
                               " is not a whole number of 32 bits or a text");
      return false;
    }
    return true;
  };
  nlohmann::json parsed = nlohmann::json::parse(text.begin(), text.end(), keepFlat, false);
  if (parsed.is_discarded()) {
    read.dropped = {"the saved text is not JSON"};
    return read;
  }
  if (!parsed.is_object()) {
    read.dropped = {std::string("the saved text is a JSON ") + parsed.type_name() + ", not an object"};
    return read;
  }
  for (const auto& [name, value] : parsed.items()) {
    if (value.is_discarded()) continue;  // named as it was dropped
    if (value.is_string()) {
      read.entries.emplace(name, value.get<std::string>());
    } else if (fitsInt32(value)) {
      read.entries.emplace(name, static_cast<int32_t>(value.get<int64_t>()));
    } else if (auto whole = wholeReal(value)) {
      read.entries.emplace(name, *whole);  // 1000.0 or 1e3, as another program may write 1000
    } else {
      read.dropped.push_back("\"" + name + "\": " + value.dump() + " is not a whole number of 32 bits or a text");
    }
  }
  return read;
}

}  // namespace railhead
