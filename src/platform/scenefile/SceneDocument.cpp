#include "platform/scenefile/SceneDocument.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>

namespace railhead {

namespace {

// Bytes a text runs over without a second look: not the closing quote, not an escape, not a
// control character, not the start of a multi-byte character.
struct PlainBytes {
  bool plain[256];
  constexpr PlainBytes() : plain() {
    for (int c = 0; c < 256; ++c) plain[c] = c >= 0x20 && c < 0x80 && c != '"' && c != '\\';
  }
};
constexpr PlainBytes kPlain;

bool isDigit(char c) { return c >= '0' && c <= '9'; }

int hexValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

void appendUtf8(std::string& out, uint32_t cp) {
  if (cp < 0x80) {
    out += static_cast<char>(cp);
  } else if (cp < 0x800) {
    out += static_cast<char>(0xC0 | (cp >> 6));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else if (cp < 0x10000) {
    out += static_cast<char>(0xE0 | (cp >> 12));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (cp >> 18));
    out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  }
}

// The length of the well-formed UTF-8 character at p (RFC 3629: no overlong forms, no
// surrogates, nothing past U+10FFFF), or 0.
size_t utf8Length(const unsigned char* p, const unsigned char* end) {
  auto in = [&](size_t i, unsigned lo, unsigned hi) { return p + i < end && p[i] >= lo && p[i] <= hi; };
  unsigned c = p[0];
  if (c >= 0xC2 && c <= 0xDF) return in(1, 0x80, 0xBF) ? 2 : 0;
  if (c == 0xE0) return in(1, 0xA0, 0xBF) && in(2, 0x80, 0xBF) ? 3 : 0;
  if ((c >= 0xE1 && c <= 0xEC) || c == 0xEE || c == 0xEF) return in(1, 0x80, 0xBF) && in(2, 0x80, 0xBF) ? 3 : 0;
  if (c == 0xED) return in(1, 0x80, 0x9F) && in(2, 0x80, 0xBF) ? 3 : 0;
  if (c == 0xF0) return in(1, 0x90, 0xBF) && in(2, 0x80, 0xBF) && in(3, 0x80, 0xBF) ? 4 : 0;
  if (c >= 0xF1 && c <= 0xF3) return in(1, 0x80, 0xBF) && in(2, 0x80, 0xBF) && in(3, 0x80, 0xBF) ? 4 : 0;
  if (c == 0xF4) return in(1, 0x80, 0x8F) && in(2, 0x80, 0xBF) && in(3, 0x80, 0xBF) ? 4 : 0;
  return 0;
}

// Exact powers of ten as doubles: a mantissa below 2^53 times or over one of these is rounded
// once, so it is the correctly rounded value strtod gives.
constexpr double kPowersOfTen[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8,  1e9,  1e10, 1e11,
                                   1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};

// Keys of a scene file are short and mostly differ in their first letter: told apart here
// without a call into the library's compare.
bool sameText(const char* a, const char* b, size_t n) {
  for (size_t i = 0; i < n; ++i)
    if (a[i] != b[i]) return false;
  return true;
}

bool keyLess(std::string_view a, std::string_view b) {
  if (!a.empty() && !b.empty() && a[0] != b[0])
    return static_cast<unsigned char>(a[0]) < static_cast<unsigned char>(b[0]);
  return a < b;
}

bool byKey(const SceneMember& a, const SceneMember& b) { return keyLess(a.key, b.key); }

bool sameKey(std::string_view a, std::string_view b) { return a.size() == b.size() && sameText(a.data(), b.data(), a.size()); }

// Stable, so that of equal keys the last written stays last. An object's few keys sort in place
// (std::stable_sort would take a buffer from the heap for each object).
template <class It>
void sortByKey(It first, It last) {
  if (last - first > 16) {
    std::stable_sort(first, last, byKey);
    return;
  }
  for (It i = first + (first != last); i < last; ++i) {
    SceneMember m = *i;
    It j = i;
    for (; j > first && byKey(m, *(j - 1)); --j) *j = *(j - 1);
    *j = m;
  }
}

}  // namespace

float SceneValue::asFloat() const {
  switch (type) {
    case Type::Integer: return static_cast<float>(integer);
    case Type::Unsigned: return static_cast<float>(unsignedInteger);
    case Type::Float: return static_cast<float>(number);
    default: return 0.0f;
  }
}

double SceneValue::asDouble() const {
  switch (type) {
    case Type::Integer: return static_cast<double>(integer);
    case Type::Unsigned: return static_cast<double>(unsignedInteger);
    case Type::Float: return number;
    default: return 0.0;
  }
}

const SceneValue* SceneValue::find(std::string_view key) const {
  if (type != Type::Object) return nullptr;
  // An object of a scene file has a handful of keys, and most differ in length from the one
  // looked for: a scan that compares lengths first beats halving.
  if (size <= 8) {
    if (key.empty()) {
      for (uint32_t i = 0; i < size; ++i)
        if (members[i].key.empty()) return &members[i].value;
      return nullptr;
    }
    for (uint32_t i = 0; i < size; ++i) {
      std::string_view k = members[i].key;
      if (k.size() == key.size() && k[0] == key[0] && sameText(k.data(), key.data(), key.size()))
        return &members[i].value;
    }
    return nullptr;
  }
  const SceneMember* end = members + size;
  const SceneMember* at = std::lower_bound(members, end, key, [](const SceneMember& m, std::string_view k) { return keyLess(m.key, k); });
  return at != end && at->key == key ? &at->value : nullptr;
}

std::string_view SceneValue::textOf(std::string_view key, std::string_view fallback) const {
  const SceneValue* v = find(key);
  return v && v->isString() ? v->string() : fallback;
}

Json toJson(const SceneValue& v) {
  switch (v.type) {
    case SceneValue::Type::Null: return nullptr;
    case SceneValue::Type::Boolean: return v.boolean;
    case SceneValue::Type::Integer: return v.integer;
    case SceneValue::Type::Unsigned: return v.unsignedInteger;
    case SceneValue::Type::Float: return v.number;
    case SceneValue::Type::String: return std::string(v.string());
    case SceneValue::Type::Array: {
      Json a = Json::array();
      a.get_ref<Json::array_t&>().reserve(v.size);
      for (const SceneValue& item : v) a.push_back(toJson(item));
      return a;
    }
    case SceneValue::Type::Object: {
      Json o = Json::object();
      for (uint32_t i = 0; i < v.size; ++i) o[std::string(v.members[i].key)] = toJson(v.members[i].value);
      return o;
    }
  }
  return nullptr;
}

// Written out and read back: the reader gives exactly the values nlohmann holds, and this serves
// only a step or a test's few values. Texts that are not UTF-8 cannot come from a parsed script;
// should one arrive, it is mended rather than thrown over (the web build has no exceptions).
JsonValue::JsonValue(const Json& value) : text_(value.dump(-1, ' ', false, Json::error_handler_t::replace)) {
  document_.parse(text_);
}

SceneDocument::SceneDocument() : arena_(ownBlocks_) {}

SceneDocument::SceneDocument(BlockPool& blocks) : arena_(blocks) {}
SceneDocument::~SceneDocument() = default;

SceneValue* SceneDocument::newValues(size_t count) {
  return count ? static_cast<SceneValue*>(arena_.allocate(count * sizeof(SceneValue), alignof(SceneValue))) : nullptr;
}

SceneMember* SceneDocument::newMembers(size_t count) {
  return count ? static_cast<SceneMember*>(arena_.allocate(count * sizeof(SceneMember), alignof(SceneMember))) : nullptr;
}

SceneValue SceneDocument::makeObject(std::vector<SceneMember>& members) {
  // Sorted for lookups; of equal keys the one written last is kept, as a map assigned in order.
  sortByKey(members.begin(), members.end());
  size_t kept = 0;
  for (size_t i = 0; i < members.size(); ++i) {
    if (i + 1 < members.size() && sameKey(members[i + 1].key, members[i].key)) continue;
    members[kept++] = members[i];
  }
  members.resize(kept);
  SceneValue v;
  v.type = SceneValue::Type::Object;
  v.size = static_cast<uint32_t>(kept);
  SceneMember* out = newMembers(kept);
  std::copy(members.begin(), members.end(), out);
  v.members = out;
  return v;
}

SceneValue SceneDocument::makeArray(const std::vector<SceneValue>& items) {
  SceneValue v;
  v.type = SceneValue::Type::Array;
  v.size = static_cast<uint32_t>(items.size());
  SceneValue* out = newValues(items.size());
  std::copy(items.begin(), items.end(), out);
  v.items = out;
  return v;
}

// Recursive descent, one level of C++ recursion per level of nesting (at most kMaxDepth).
// Entries of the lists and objects being read wait on two stacks and move into the document's
// blocks, each container in one piece, when it closes. Each reader returns its value (16 bytes
// come back in two registers) and says that it failed in failed_: a value written field by
// field into the caller's memory and read back whole at once stalls the processor, which cost
// about half the time of reading a file.
class SceneDocument::Parser {
 public:
  Parser(SceneDocument& doc, std::string_view text) : doc_(doc), p_(text.data()), begin_(text.data()), end_(text.data() + text.size()) {}

  bool run(SceneValue& out) {
    // A byte-order mark at the very start is allowed, and nothing else that starts like one.
    if (end_ - p_ >= 1 && static_cast<unsigned char>(*p_) == 0xEF) {
      if (end_ - p_ < 3 || static_cast<unsigned char>(p_[1]) != 0xBB || static_cast<unsigned char>(p_[2]) != 0xBF)
        return false;
      p_ += 3;
    }
    skipSpace();
    out = value(0);
    if (failed_) return false;
    skipSpace();
    return p_ == end_;
  }
  size_t offset() const { return static_cast<size_t>(p_ - begin_); }
  bool tooDeep() const { return tooDeep_; }

 private:
  SceneValue fail() {
    failed_ = true;
    return {};
  }
  static SceneValue make(SceneValue::Type type) {
    SceneValue v;
    v.type = type;
    return v;
  }

  void skipSpace() {
    while (p_ < end_ && (*p_ == ' ' || *p_ == '\n' || *p_ == '\r' || *p_ == '\t')) ++p_;
  }

  SceneValue literal(const char* word, size_t length, SceneValue v) {
    if (static_cast<size_t>(end_ - p_) < length || std::memcmp(p_, word, length) != 0) return fail();
    p_ += length;
    return v;
  }

  SceneValue value(int depth) {
    if (p_ >= end_) return fail();
    switch (*p_) {
      case '{': return object(depth + 1);
      case '[': return array(depth + 1);
      case '"': return string();
      case 't': {
        SceneValue v = make(SceneValue::Type::Boolean);
        v.boolean = true;
        return literal("true", 4, v);
      }
      case 'f': return literal("false", 5, make(SceneValue::Type::Boolean));
      case 'n': return literal("null", 4, SceneValue());
      default: return number();
    }
  }

  SceneValue array(int depth) {
    if (depth > kMaxDepth) return deep();
    ++p_;
    size_t first = values_.size();
    skipSpace();
    if (p_ < end_ && *p_ == ']') {
      ++p_;
    } else {
      for (;;) {
        skipSpace();
        SceneValue item = value(depth);
        if (failed_) return {};
        values_.push_back(item);
        skipSpace();
        if (p_ >= end_) return fail();
        if (*p_ == ',') {
          ++p_;
          continue;
        }
        if (*p_ != ']') return fail();
        ++p_;
        break;
      }
    }
    size_t count = values_.size() - first;
    SceneValue out = make(SceneValue::Type::Array);
    out.size = static_cast<uint32_t>(count);
    SceneValue* items = doc_.newValues(count);
    std::copy(values_.begin() + static_cast<std::ptrdiff_t>(first), values_.end(), items);
    out.items = items;
    values_.resize(first);
    return out;
  }

  SceneValue object(int depth) {
    if (depth > kMaxDepth) return deep();
    ++p_;
    size_t first = members_.size();
    skipSpace();
    if (p_ < end_ && *p_ == '}') {
      ++p_;
    } else {
      for (;;) {
        skipSpace();
        if (p_ >= end_ || *p_ != '"') return fail();
        SceneValue key = string();
        if (failed_) return {};
        skipSpace();
        if (p_ >= end_ || *p_ != ':') return fail();
        ++p_;
        skipSpace();
        SceneValue item = value(depth);
        if (failed_) return {};
        // Field by field into its place: a member put together on the stack and copied whole
        // meets the same stall.
        SceneMember& m = members_.emplace_back();
        m.key = key.string();
        m.value = item;
        skipSpace();
        if (p_ >= end_) return fail();
        if (*p_ == ',') {
          ++p_;
          continue;
        }
        if (*p_ != '}') return fail();
        ++p_;
        break;
      }
    }
    auto from = members_.begin() + static_cast<std::ptrdiff_t>(first);
    sortByKey(from, members_.end());
    size_t kept = first;
    for (size_t i = first; i < members_.size(); ++i) {
      if (i + 1 < members_.size() && sameKey(members_[i + 1].key, members_[i].key)) continue;
      members_[kept++] = members_[i];
    }
    size_t count = kept - first;
    SceneValue out = make(SceneValue::Type::Object);
    out.size = static_cast<uint32_t>(count);
    SceneMember* members = doc_.newMembers(count);
    std::copy(members_.begin() + static_cast<std::ptrdiff_t>(first), members_.begin() + static_cast<std::ptrdiff_t>(kept), members);
    out.members = members;
    members_.resize(first);
    return out;
  }

  SceneValue deep() {
    tooDeep_ = true;
    return fail();
  }

  SceneValue string() {
    ++p_;  // the opening quote
    const char* start = p_;
    while (p_ < end_ && kPlain.plain[static_cast<unsigned char>(*p_)]) ++p_;
    SceneValue out = make(SceneValue::Type::String);
    if (p_ < end_ && *p_ == '"') {
      out.text = start;
      out.size = static_cast<uint32_t>(p_ - start);
      ++p_;
      return out;
    }
    // Escapes or characters beyond ASCII: checked and decoded into the document's blocks.
    scratch_.assign(start, p_);
    bool decoded = false;
    while (p_ < end_ && *p_ != '"') {
      auto c = static_cast<unsigned char>(*p_);
      if (kPlain.plain[c]) {
        scratch_ += *p_++;
      } else if (c == '\\') {
        decoded = true;
        if (!escape()) return fail();
      } else if (c < 0x20) {
        return fail();
      } else {
        size_t n = utf8Length(reinterpret_cast<const unsigned char*>(p_), reinterpret_cast<const unsigned char*>(end_));
        if (!n) return fail();
        scratch_.append(p_, n);
        p_ += n;
      }
    }
    if (p_ >= end_) return fail();
    out.size = static_cast<uint32_t>(scratch_.size());
    if (decoded) {
      char* text = static_cast<char*>(doc_.arena_.allocate(scratch_.size() ? scratch_.size() : 1, 1));
      std::memcpy(text, scratch_.data(), scratch_.size());
      out.text = text;
    } else {
      out.text = start;  // valid as written
    }
    ++p_;
    return out;
  }

  bool hex4(uint32_t& out) {
    if (end_ - p_ < 4) return false;
    out = 0;
    for (int i = 0; i < 4; ++i) {
      int h = hexValue(p_[i]);
      if (h < 0) return false;
      out = out * 16 + static_cast<uint32_t>(h);
    }
    p_ += 4;
    return true;
  }

  bool escape() {
    ++p_;
    if (p_ >= end_) return false;
    char c = *p_++;
    switch (c) {
      case '"': scratch_ += '"'; return true;
      case '\\': scratch_ += '\\'; return true;
      case '/': scratch_ += '/'; return true;
      case 'b': scratch_ += '\b'; return true;
      case 'f': scratch_ += '\f'; return true;
      case 'n': scratch_ += '\n'; return true;
      case 'r': scratch_ += '\r'; return true;
      case 't': scratch_ += '\t'; return true;
      case 'u': {
        uint32_t cp;
        if (!hex4(cp)) return false;
        if (cp >= 0xDC00 && cp <= 0xDFFF) return false;  // a second half with no first
        if (cp >= 0xD800 && cp <= 0xDBFF) {
          uint32_t low;
          if (end_ - p_ < 2 || p_[0] != '\\' || p_[1] != 'u') return false;
          p_ += 2;
          if (!hex4(low) || low < 0xDC00 || low > 0xDFFF) return false;
          cp = 0x10000 + ((cp - 0xD800) << 10) + (low - 0xDC00);
        }
        appendUtf8(scratch_, cp);
        return true;
      }
      default: return false;
    }
  }

  SceneValue number() {
    const char* start = p_;
    SceneValue out;
    bool negative = p_ < end_ && *p_ == '-';
    if (negative) ++p_;
    if (p_ >= end_ || !isDigit(*p_)) return fail();
    uint64_t mantissa = 0;
    int digits = 0;  // significant digits gathered into mantissa (up to 19)
    bool overflowed = false;
    if (*p_ == '0') {
      ++p_;
    } else {
      while (p_ < end_ && isDigit(*p_)) {
        if (digits < 19) {
          mantissa = mantissa * 10 + static_cast<uint64_t>(*p_ - '0');
          ++digits;
        } else {
          overflowed = true;
        }
        ++p_;
      }
    }
    bool integral = true;
    int exponent = 0;  // of ten, for the fast path
    if (p_ < end_ && *p_ == '.') {
      integral = false;
      ++p_;
      if (p_ >= end_ || !isDigit(*p_)) return fail();
      while (p_ < end_ && isDigit(*p_)) {
        if (digits < 19 && !overflowed) {
          mantissa = mantissa * 10 + static_cast<uint64_t>(*p_ - '0');
          if (mantissa) ++digits;
          --exponent;
        } else {
          overflowed = true;
        }
        ++p_;
      }
    }
    if (p_ < end_ && (*p_ == 'e' || *p_ == 'E')) {
      integral = false;
      ++p_;
      bool minus = false;
      if (p_ < end_ && (*p_ == '+' || *p_ == '-')) minus = *p_++ == '-';
      if (p_ >= end_ || !isDigit(*p_)) return fail();
      int e = 0;
      while (p_ < end_ && isDigit(*p_)) {
        if (e < 100000) e = e * 10 + (*p_ - '0');
        ++p_;
      }
      exponent += minus ? -e : e;
    }
    if (integral) {
      if (!overflowed) {
        if (!negative) {
          out.type = SceneValue::Type::Unsigned;
          out.unsignedInteger = mantissa;
          return out;
        }
        if (mantissa <= uint64_t{1} << 63) {
          out.type = SceneValue::Type::Integer;
          out.integer = mantissa == uint64_t{1} << 63 ? INT64_MIN : -static_cast<int64_t>(mantissa);
          return out;
        }
      } else if (!negative && static_cast<size_t>(p_ - start) == 20) {
        // Twenty digits may still fit an unsigned 64-bit number.
        unsigned long long u = std::strtoull(std::string(start, p_).c_str(), nullptr, 10);
        if (u != ~0ULL || std::string_view(start, size_t(p_ - start)) == "18446744073709551615") {
          out.type = SceneValue::Type::Unsigned;
          out.unsignedInteger = u;
          return out;
        }
      }
      // Too large for 64 bits: a double, as nlohmann reads it.
    }
    double value;
    if (!overflowed && mantissa < (uint64_t{1} << 53) && exponent >= -22 && exponent <= 22) {
      value = exponent < 0 ? static_cast<double>(mantissa) / kPowersOfTen[-exponent]
                           : static_cast<double>(mantissa) * kPowersOfTen[exponent];
      if (negative) value = -value;
    } else {
      value = std::strtod(std::string(start, p_).c_str(), nullptr);
    }
    // Beyond the range of a double is refused, as nlohmann refuses it.
    if (!std::isfinite(value)) return fail();
    out.type = SceneValue::Type::Float;
    out.number = value;
    return out;
  }

  SceneDocument& doc_;
  const char* p_;
  const char* begin_;
  const char* end_;
  bool tooDeep_ = false;
  bool failed_ = false;
  std::vector<SceneValue> values_;
  std::vector<SceneMember> members_;
  std::string scratch_;
};

bool SceneDocument::parse(std::string_view text) {
  Parser parser(*this, text);
  bool ok = parser.run(root_);
  errorOffset_ = ok ? 0 : parser.offset();
  tooDeep_ = !ok && parser.tooDeep();
  return ok;
}

}  // namespace railhead
