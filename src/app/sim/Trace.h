#pragma once
#include <nlohmann/json.hpp>
#include <ostream>
#include <string_view>

namespace railhead {

struct Time;

// Trace lines keep their keys in the order written.
using OrderedJson = nlohmann::ordered_json;

// The simulator's trace: one JSON object per line, each starting with the frame, the scaled
// time t and the real time rt, then its type and fields. Numbers are written so that the same
// run gives the same bytes: times to 0.1 ms, other fractions to six significant digits.
class Trace {
 public:
  Trace(std::ostream& out, const Time& time) : out_(out), time_(time) {}
  void write(std::string_view type, OrderedJson fields = OrderedJson::object());
  // A value as the trace writes it (tidied numbers), for fields taken from elsewhere.
  static OrderedJson tidy(const OrderedJson& value);

 private:
  std::ostream& out_;
  const Time& time_;
};

}  // namespace railhead
