#pragma once
// The parsed text of a scene file for the length of one load. A scene of ten thousand objects
// is a quarter of a million JSON values; a general JSON library allocates, links and later frees
// every one of them, which costs several times more than reading the text. Here the values are
// plain 16-byte records in a few large blocks that go in one piece, texts without escapes point
// into the file's own text, and each object's keys are sorted once so that lookups halve.
//
// It reads exactly the JSON that nlohmann::json reads, to the same values (whole numbers as
// signed when negative and unsigned otherwise, other numbers as doubles, duplicate keys keeping
// the last), and refuses what it refuses; so scene files read as they always did. Field codecs
// read these values where they lie: nothing is copied into another tree on the way. Values nest at most kMaxDepth deep, so nothing that walks a document recurses
// without bound.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <vector>

#include "platform/base/Arena.h"

namespace railhead {

using Json = nlohmann::json;

struct SceneMember;

struct SceneValue {
  enum class Type : uint8_t { Null, Boolean, Integer, Unsigned, Float, String, Array, Object };

  Type type = Type::Null;
  bool boolean = false;
  uint32_t size = 0;  // a text's bytes, a list's entries, an object's members
  union {
    int64_t integer;
    uint64_t unsignedInteger;
    double number;
    const char* text;
    const SceneValue* items;
    const SceneMember* members;
  };

  SceneValue() : integer(0) {}

  bool isNull() const { return type == Type::Null; }
  bool isString() const { return type == Type::String; }
  bool isArray() const { return type == Type::Array; }
  bool isObject() const { return type == Type::Object; }
  bool isBoolean() const { return type == Type::Boolean; }
  bool isNumber() const { return type == Type::Integer || type == Type::Unsigned || type == Type::Float; }
  bool isWholeNumber() const { return type == Type::Integer || type == Type::Unsigned; }
  std::string_view string() const { return {text, size}; }
  // A number as the type asked for, converted as a static_cast would (0 for anything else).
  float asFloat() const;
  double asDouble() const;
  const SceneValue* begin() const { return items; }
  const SceneValue* end() const { return items + size; }
  // An object's member by key, or null (also for anything that is not an object).
  const SceneValue* find(std::string_view key) const;
  // The text of an object's member, or fallback when it is missing or not a text.
  std::string_view textOf(std::string_view key, std::string_view fallback = "") const;
};

struct SceneMember {
  std::string_view key;
  SceneValue value;
};

// The same value as nlohmann::json: for messages, which quote a value as nlohmann writes it.
Json toJson(const SceneValue& value);

class SceneDocument {
 public:
  static constexpr int kMaxDepth = 512;

  // With blocks of its own, or from a pool that outlives it.
  SceneDocument();
  explicit SceneDocument(BlockPool& blocks);
  ~SceneDocument();
  SceneDocument(const SceneDocument&) = delete;
  SceneDocument& operator=(const SceneDocument&) = delete;

  // Reads `text`, which must outlive the document. False when it is not JSON (or nests deeper
  // than kMaxDepth); then errorOffset() is near where it went wrong, and tooDeep() tells the
  // one refusal of ours from the grammar's.
  bool parse(std::string_view text);
  const SceneValue& root() const { return root_; }
  size_t errorOffset() const { return errorOffset_; }
  bool tooDeep() const { return tooDeep_; }

  // Room for values built while loading (merged templates), freed with the document.
  SceneValue* newValues(size_t count);
  SceneMember* newMembers(size_t count);
  // An object from members in any order; later duplicates win.
  SceneValue makeObject(std::vector<SceneMember>& members);
  SceneValue makeArray(const std::vector<SceneValue>& items);

 private:
  class Parser;
  BlockPool ownBlocks_{0};
  Arena arena_;
  SceneValue root_;
  size_t errorOffset_ = 0;
  bool tooDeep_ = false;
};

// A value held as nlohmann::json (a simulator step's arguments, a test's) read as a scene file's
// value, so that it goes through the same field codecs.
class JsonValue {
 public:
  explicit JsonValue(const Json& value);
  const SceneValue& value() const { return document_.root(); }

 private:
  std::string text_;
  SceneDocument document_;
};

}  // namespace railhead
