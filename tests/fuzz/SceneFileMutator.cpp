// The fuzzer's own moves on scene files, besides libFuzzer's byte flips: the shapes that break a
// loader rather than its JSON parser. A template that instances itself (in its children or
// through another template), nesting tens of thousands deep (objects and plain values), templates
// that fan out into millions of objects, and fields given values of the wrong kind or range.
#include <nlohmann/json.hpp>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <random>
#include <string>
#include <vector>

extern "C" size_t LLVMFuzzerMutate(uint8_t* data, size_t size, size_t maxSize);

namespace {

using Json = nlohmann::ordered_json;
using Rng = std::minstd_rand;

size_t pick(Rng& rng, size_t n) { return n == 0 ? 0 : std::uniform_int_distribution<size_t>(0, n - 1)(rng); }

// Every object-like value of the document (scene objects, components, templates), to aim at.
void collect(Json& value, std::vector<Json*>& objects, std::vector<Json*>& leaves, int depth = 0) {
  if (depth > 200) return;
  if (value.is_object()) {
    objects.push_back(&value);
    for (auto& [key, item] : value.items()) collect(item, objects, leaves, depth + 1);
  } else if (value.is_array()) {
    for (auto& item : value) collect(item, objects, leaves, depth + 1);
  } else {
    leaves.push_back(&value);
  }
}

Json& templatesOf(Json& doc) {
  if (!doc.contains("templates") || !doc["templates"].is_object()) doc["templates"] = Json::object();
  return doc["templates"];
}

std::string someTemplate(Json& doc, Rng& rng) {
  Json& templates = templatesOf(doc);
  if (templates.empty()) templates["T"] = {{"components", Json::array()}};
  auto it = templates.begin();
  std::advance(it, static_cast<long>(pick(rng, templates.size())));
  return it.key();
}

void selfInclude(Json& doc, Rng& rng) {
  std::string name = someTemplate(doc, rng);
  if (rng() % 2) {
    templatesOf(doc)[name]["children"] = Json::array({{{"name", "Again"}, {"template", name}}});
  } else {
    // Two templates, each the other's base (looked up again: adding one moves the others).
    std::string other = name + "_";
    templatesOf(doc)[other] = {{"template", name}};
    templatesOf(doc)[name]["template"] = other;
  }
}

// Written as text: the library's own writer recurses, and would overflow first.
constexpr const char* kDeepMark = "\u0001deep\u0001";

void nestDeep(Json& doc, Rng& rng) {
  if (!doc.contains("objects") || !doc["objects"].is_array()) doc["objects"] = Json::array();
  if (rng() % 2)
    doc["objects"].push_back({{"name", "Deep"}, {"children", kDeepMark}});
  else
    doc["objects"].push_back({{"name", "Field"}, {"components", {{{"type", "Text"}, {"text", kDeepMark}}}}});
}

// The text of the nesting that replaces the mark: objects inside objects' children, or lists
// inside lists, as deep as the room left allows.
std::string deepText(bool objects, size_t room, Rng& rng) {
  const std::string open = objects ? "[{\"name\":\"N\",\"children\":" : "[";
  const std::string close = objects ? "}]" : "]";
  size_t depth = std::min<size_t>(1000 + pick(rng, 100000), room / (open.size() + close.size()));
  std::string text;
  text.reserve(depth * (open.size() + close.size()) + 2);
  for (size_t i = 0; i < depth; ++i) text += open;
  text += "[]";
  for (size_t i = 0; i < depth; ++i) text += close;
  return text;
}

void fanOut(Json& doc, Rng& rng) {
  int levels = 4 + static_cast<int>(pick(rng, 5)), width = 4 + static_cast<int>(pick(rng, 13));
  Json& templates = templatesOf(doc);
  templates["F0"] = {{"name", "Leaf"}};
  for (int level = 1; level <= levels; ++level) {
    Json children = Json::array();
    for (int i = 0; i < width; ++i)
      children.push_back({{"name", "C" + std::to_string(i)}, {"template", "F" + std::to_string(level - 1)}});
    templates["F" + std::to_string(level)] = {{"children", std::move(children)}};
  }
  if (!doc.contains("objects") || !doc["objects"].is_array()) doc["objects"] = Json::array();
  doc["objects"].push_back({{"name", "Fan"}, {"template", "F" + std::to_string(levels)}});
}

Json wrongValue(Rng& rng) {
  switch (pick(rng, 10)) {
    case 0: return Json(4294967297LL);
    case 1: return Json(-2147483649LL);
    case 2: return Json(1e308);
    case 3: return Json(-1);
    case 4: return Json("");
    case 5: return Json::array();
    case 6: return Json::object();
    case 7: return Json(nullptr);
    case 8: return Json(true);
    default: return Json("#no/such/object");
  }
}

void wrongType(Json& doc, Rng& rng) {
  std::vector<Json*> objects, leaves;
  collect(doc, objects, leaves);
  if (!leaves.empty() && rng() % 2) {
    *leaves[pick(rng, leaves.size())] = wrongValue(rng);
  } else if (!objects.empty()) {
    Json& target = *objects[pick(rng, objects.size())];
    if (!target.empty() && rng() % 2) {
      auto it = target.begin();
      std::advance(it, static_cast<long>(pick(rng, target.size())));
      it.value() = wrongValue(rng);
    } else {
      const char* keys[] = {"children", "components", "template", "position", "maxParticles", "active", "type", "id"};
      target[keys[pick(rng, std::size(keys))]] = wrongValue(rng);
    }
  }
}

}  // namespace

extern "C" size_t LLVMFuzzerCustomMutator(uint8_t* data, size_t size, size_t maxSize, unsigned int seed) {
  Rng rng(seed);
  // Most turns are libFuzzer's own; the rest reshape a document that still parses.
  if (rng() % 3 != 0) return LLVMFuzzerMutate(data, size, maxSize);
  // A document already nested deep stays with the byte moves: the library's writer and
  // destructor recurse through it.
  int depth = 0, deepest = 0;
  for (size_t i = 0; i < size && deepest <= 200; ++i) {
    if (data[i] == '[' || data[i] == '{') deepest = std::max(deepest, ++depth);
    else if (data[i] == ']' || data[i] == '}') --depth;
  }
  if (deepest > 200) return LLVMFuzzerMutate(data, size, maxSize);
  Json doc = Json::parse(data, data + size, nullptr, false);
  if (doc.is_discarded() || !doc.is_object()) return LLVMFuzzerMutate(data, size, maxSize);
  size_t move = pick(rng, 4);
  try {
    switch (move) {
      case 0: selfInclude(doc, rng); break;
      case 1: nestDeep(doc, rng); break;
      case 2: fanOut(doc, rng); break;
      default: wrongType(doc, rng); break;
    }
  } catch (const Json::exception&) {
    // A document an earlier move already bent out of shape (templates that are not objects).
    return LLVMFuzzerMutate(data, size, maxSize);
  }
  std::string text = doc.dump(-1, ' ', false, Json::error_handler_t::replace);
  if (text.size() > maxSize) return LLVMFuzzerMutate(data, size, maxSize);
  if (move == 1) {
    std::string mark = Json(kDeepMark).dump();
    size_t at = text.find(mark);
    if (at != std::string::npos) {
      bool objects = text.compare(at - 11, 11, "\"children\":") == 0;
      text.replace(at, mark.size(), deepText(objects, maxSize - text.size(), rng));
    }
  }
  std::memcpy(data, text.data(), text.size());
  return text.size();
}
