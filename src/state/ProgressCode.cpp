#include "state/ProgressCode.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdio>
#include <optional>
#include <vector>

#include "state/Keys.h"

namespace railhead {

namespace {

constexpr std::string_view kPrefix = "RH1.";
constexpr std::string_view kAlphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-_";

// What moves with the player; the rest (ad flags, reward calendars, the window) belongs to the
// device.
constexpr std::array<SavedKey, 14> kCarried = {
    keys::CurrentCash,    keys::LevelsUnlocked, keys::TMLevelsUnlocked,  keys::Train1Unlocked, keys::Train2Unlocked,
    keys::CurrentTrain,   keys::CurrentTrackLevel, keys::CurrentTMLevel, keys::CurrentDriver,  keys::CurrentCompany,
    keys::DriverName,     keys::CompanyName,    keys::Music,             keys::Sound};

// The level records go after them as one text of the records set, "index:value" joined by
// commas (the index into this list), so that a code without records stays short; a code of the
// older length (without that text) still reads, and leaves the records as they are.
constexpr auto kCarriedRecords = joinKeys(keys::DrivingBestTime, keys::DrivingBestStop, keys::DrivingMedal,
                                          keys::TMBestTime, keys::TMMedal);

// The player's settings of this device, kept through a fresh start.
constexpr std::array<SavedKey, 11> kKeptByStartOver = {
    keys::Music,      keys::Sound,         keys::MusicVolume, keys::SoundVolume, keys::Graphics,   keys::Language,
    keys::LeftHanded, keys::ReducedMotion, keys::WindowWidth, keys::WindowHeight, keys::Fullscreen};

// FNV-1a: enough to catch a character changed, dropped or swapped; a code is no secret.
uint32_t checkOf(std::string_view text) {
  uint32_t hash = 2166136261u;
  for (unsigned char c : text) hash = (hash ^ c) * 16777619u;
  return hash;
}

std::string hex(uint32_t value) {
  char text[9];
  std::snprintf(text, sizeof text, "%08x", value);
  return text;
}

std::string encode(std::string_view bytes) {
  std::string out;
  uint32_t bits = 0;
  int count = 0;
  for (unsigned char c : bytes) {
    bits = (bits << 8) | c;
    count += 8;
    while (count >= 6) {
      count -= 6;
      out += kAlphabet[(bits >> count) & 63];
    }
  }
  if (count > 0) out += kAlphabet[(bits << (6 - count)) & 63];
  return out;
}

bool decode(std::string_view text, std::string& out) {
  uint32_t bits = 0;
  int count = 0;
  for (char c : text) {
    size_t value = kAlphabet.find(c);
    if (value == std::string_view::npos) return false;
    bits = (bits << 6) | static_cast<uint32_t>(value);
    count += 6;
    if (count >= 8) {
      count -= 8;
      out += static_cast<char>((bits >> count) & 0xff);
    }
  }
  return true;
}

ProgressReading refuse(ProgressReading::Refusal why, std::string key = "", std::string value = "") {
  ProgressReading reading;
  reading.refusal = why;
  reading.badKey = std::move(key);
  reading.badValue = std::move(value);
  return reading;
}

// A whole number of the code within its key's range; none for anything else.
std::optional<int32_t> intWithin(const SavedKey& key, const nlohmann::json& value) {
  if (!value.is_number_integer()) return std::nullopt;
  int64_t number = value.is_number_unsigned()
                       ? static_cast<int64_t>(std::min<uint64_t>(value.get<uint64_t>(), INT64_MAX))
                       : value.get<int64_t>();
  if (number < key.min || number > key.max) return std::nullopt;
  return static_cast<int32_t>(number);
}

// The records text of a code into `reading`: each "index:value" in range, no index twice; the
// records it does not name are cleared.
bool readRecords(std::string_view text, ProgressReading& reading) {
  std::vector<bool> named(kCarriedRecords.size(), false);
  while (!text.empty()) {
    size_t comma = text.find(',');
    std::string_view entry = text.substr(0, comma);
    text = comma == std::string_view::npos ? std::string_view() : text.substr(comma + 1);
    size_t colon = entry.find(':');
    if (colon == std::string_view::npos) return false;
    nlohmann::json index = nlohmann::json::parse(entry.substr(0, colon), nullptr, false);
    nlohmann::json value = nlohmann::json::parse(entry.substr(colon + 1), nullptr, false);
    if (!index.is_number_unsigned() || index.get<uint64_t>() >= kCarriedRecords.size()) return false;
    size_t i = index.get<size_t>();
    std::optional<int32_t> number = intWithin(kCarriedRecords[i], value);
    if (named[i] || !number) return false;
    named[i] = true;
    reading.values.emplace(std::string(kCarriedRecords[i].name), *number);
  }
  for (size_t i = 0; i < named.size(); ++i)
    if (!named[i]) reading.cleared.emplace_back(kCarriedRecords[i].name);
  return true;
}

}  // namespace

std::string progressCode(const KeyValueStore& store) {
  // The values alone, in the order of kCarried: a code short enough to copy by hand.
  nlohmann::json values = nlohmann::json::array();
  for (const SavedKey& key : kCarried) {
    if (key.type == SavedKey::Type::Int) values.push_back(key.read(store));
    else values.push_back(store.getString(key.name));
  }
  std::string records;
  for (size_t i = 0; i < kCarriedRecords.size(); ++i) {
    const SavedKey& key = kCarriedRecords[i];
    int32_t value = store.getInt(key.name, key.min - 1);
    if (!store.hasKey(key.name) || !key.holds(value)) continue;  // none, or one that cannot be read
    if (!records.empty()) records += ',';
    records.append(std::to_string(i)).append(1, ':').append(std::to_string(value));
  }
  values.push_back(records);
  std::string body = encode(values.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace));
  return std::string(kPrefix) + body + "." + hex(checkOf(body));
}

ProgressReading readProgressCode(std::string_view code) {
  constexpr std::string_view kSpace = " \t\r\n";
  size_t first = code.find_first_not_of(kSpace);
  code = first == std::string_view::npos ? std::string_view() : code.substr(first, code.find_last_not_of(kSpace) - first + 1);
  using Refusal = ProgressReading::Refusal;
  if (code.empty()) return refuse(Refusal::Empty);
  if (code.substr(0, kPrefix.size()) != kPrefix) return refuse(Refusal::Foreign);
  code.remove_prefix(kPrefix.size());
  size_t dot = code.rfind('.');
  std::string json;
  if (dot == std::string_view::npos || code.size() - dot - 1 != 8 || !decode(code.substr(0, dot), json))
    return refuse(Refusal::Damaged);
  if (hex(checkOf(code.substr(0, dot))) != code.substr(dot + 1))
    return refuse(Refusal::Changed);
  // Nothing nested is built: a code holds plain values only.
  auto flat = [](int depth, nlohmann::json::parse_event_t event, nlohmann::json&) {
    using Event = nlohmann::json::parse_event_t;
    return depth == 0 || (event != Event::object_start && event != Event::array_start);
  };
  nlohmann::json values = nlohmann::json::parse(json, flat, false);
  const bool withRecords = values.is_array() && values.size() == kCarried.size() + 1;
  if (values.is_discarded() || !values.is_array() || (values.size() != kCarried.size() && !withRecords))
    return refuse(Refusal::OtherVersion);
  ProgressReading reading;
  for (size_t i = 0; i < kCarried.size(); ++i) {
    const SavedKey& key = kCarried[i];
    const nlohmann::json& value = values[i];
    std::string name(key.name);
    if (key.type == SavedKey::Type::String) {
      if (!value.is_string()) return refuse(Refusal::BadValue, name, value.dump());
      reading.values.emplace(name, value.get<std::string>());
      continue;
    }
    std::optional<int32_t> number = intWithin(key, value);
    if (!number) return refuse(Refusal::BadValue, name, value.dump());
    reading.values.emplace(name, *number);
  }
  if (withRecords) {
    const nlohmann::json& records = values[kCarried.size()];
    if (!records.is_string() || !readRecords(records.get<std::string>(), reading))
      return refuse(Refusal::BadValue, "records", records.dump());
  }
  reading.refusal = Refusal::None;
  return reading;
}

void applyProgress(KeyValueStore& store, const ProgressReading& reading) {
  if (!reading.ok()) return;
  for (const auto& [name, value] : reading.values) {
    if (auto* number = std::get_if<int32_t>(&value)) store.setInt(name, *number);
    else store.setString(name, std::get<std::string>(value));
  }
  for (const std::string& name : reading.cleared) store.deleteKey(name);
}

void startOver(KeyValueStore& store) {
  std::vector<std::string> gone;
  for (const auto& [name, value] : store.entries()) {
    bool kept = false;
    for (const SavedKey& key : kKeptByStartOver) kept = kept || key.name == name;
    if (!kept) gone.push_back(name);
  }
  for (const std::string& name : gone) store.deleteKey(name);
}

}  // namespace railhead
