/*
 * Builds each trace line in a fixed key order, rounds its numbers on the way, and writes it out at
 * once.
 */
#include "app/sim/Trace.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "platform/scene/Time.h"

namespace railhead {

namespace {
double roundTime(double seconds) { return std::round(seconds * 1e4) / 1e4; }

// Six significant digits: what a float holds, without its binary tail (0.3f, not 0.300000011).
double roundFraction(double v) {
  char text[32];
  std::snprintf(text, sizeof text, "%.6g", v);
  return std::strtod(text, nullptr);
}
}  // namespace

OrderedJson Trace::tidy(const OrderedJson& value) {
  if (value.is_number_float()) return roundFraction(value.get<double>());
  if (value.is_array() || value.is_object()) {
    OrderedJson out = value;
    // Works through nested arrays and objects; integers, strings and booleans pass unchanged.
    for (auto& item : out) item = tidy(item);
    return out;
  }
  return value;
}

void Trace::write(std::string_view type, OrderedJson fields) {
  OrderedJson line = OrderedJson::object();
  line["frame"] = time_.frameCount;
  line["t"] = roundTime(time_.time);
  line["rt"] = roundTime(time_.unscaledTime);
  line["type"] = type;
  // A field named like one of the four leading keys replaces that key's value.
  for (auto& [key, value] : fields.items()) line[key] = tidy(value);
  // Invalid UTF-8 is replaced, because the library's default would throw in the middle of a run.
  out_ << line.dump(-1, ' ', false, OrderedJson::error_handler_t::replace) << '\n';
  out_.flush();
}

}  // namespace railhead
