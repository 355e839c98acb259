#include "state/ProgressCode.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdio>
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

}  // namespace

std::string progressCode(const KeyValueStore& store) {
  // The values alone, in the order of kCarried: a code short enough to copy by hand.
  nlohmann::json values = nlohmann::json::array();
  for (const SavedKey& key : kCarried) {
    if (key.type == SavedKey::Type::Int) values.push_back(key.read(store));
    else values.push_back(store.getString(key.name));
  }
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
  if (values.is_discarded() || !values.is_array() || values.size() != kCarried.size())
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
    if (!value.is_number_integer()) return refuse(Refusal::BadValue, name, value.dump());
    int64_t number = value.is_number_unsigned()
                         ? static_cast<int64_t>(std::min<uint64_t>(value.get<uint64_t>(), INT64_MAX))
                         : value.get<int64_t>();
    if (number < key.min || number > key.max) return refuse(Refusal::BadValue, name, value.dump());
    reading.values.emplace(name, static_cast<int32_t>(number));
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
