#include "engine/io/json_view.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <clocale>
#include <cmath>
#include <cstdlib>

namespace engine {

double JsonView::Ref::number() const {
  const Node& n = node();
  switch (n.kind) {
    case Kind::Integer:
      return static_cast<double>(n.integer);
    case Kind::Unsigned:
      return static_cast<double>(n.unsigned_integer);
    case Kind::Float:
      return n.floating;
    default:
      return 0;
  }
}

JsonView::Ref JsonView::Ref::operator[](size_t index) const {
  return Ref(view_, view_->children_[node().first + index]);
}

JsonView::Ref JsonView::Ref::Find(std::string_view key) const {
  const Node& n = node();
  for (uint32_t member = n.count; member-- > 0;) {
    const uint32_t at = n.first + 2 * member;
    if (view_->nodes_[view_->children_[at]].text == key)
      return Ref(view_, view_->children_[at + 1]);
  }
  return {};
}

std::vector<uint32_t> JsonView::MembersInKeyOrder(uint32_t object) const {
  const Node& n = nodes_[object];
  const auto key = [&](uint32_t member) { return nodes_[children_[n.first + 2 * member]].text; };
  std::vector<uint32_t> members(n.count);
  for (uint32_t i = 0; i < n.count; ++i)
    members[i] = i;
  // Stable, so that of equal keys the last one given ends its run.
  std::stable_sort(members.begin(), members.end(),
                   [&](uint32_t a, uint32_t b) { return key(a) < key(b); });
  std::vector<uint32_t> kept;
  for (size_t i = 0; i < members.size(); ++i) {
    if (i + 1 == members.size() || key(members[i]) != key(members[i + 1]))
      kept.push_back(members[i]);
  }
  return kept;
}

class JsonView::Parser {
 public:
  Parser(std::string_view text, JsonView& view) : text_(text), view_(view) {}

  bool Run() {
    // A byte order mark is skipped, and only a whole one.
    if (!text_.empty() && Byte(0) == 0xEF) {
      if (text_.size() < 3 || Byte(1) != 0xBB || Byte(2) != 0xBF)
        return false;
      at_ = 3;
    }
    if (!Value())
      return false;
    for (;;) {
      SkipSpace();
      if (open_.empty()) {
        // The text ends here, or at a NUL byte.
        return at_ == text_.size() || text_[at_] == '\0';
      }
      Open& top = open_.back();
      const char c = Peek();
      if (c == ',') {
        ++at_;
        if (top.object && !Key())
          return false;
        if (!Value())
          return false;
      } else if (c == (top.object ? '}' : ']')) {
        ++at_;
        Close();
      } else {
        return false;
      }
    }
  }

 private:
  // An array or object not closed yet: its node and where its children start in pending_.
  struct Open {
    uint32_t node;
    size_t first;
    bool object;
  };

  // What each byte is to the scans that look at every byte of a text: one look-up a byte
  // instead of a comparison for each byte they stop at.
  enum ByteKind : uint8_t {
    kOther = 0,
    kSpace = 1,  // space, tab, line feed, carriage return
    kPlain = 2,  // stands for itself in a string: printable ASCII but the quote and backslash
  };
  static constexpr std::array<uint8_t, 256> kByteKinds = [] {
    std::array<uint8_t, 256> kinds{};
    for (int b = 0x20; b < 0x80; ++b)
      kinds[b] = b == '"' || b == '\\' ? kOther : kPlain;
    for (const char space : {' ', '\t', '\n', '\r'})
      kinds[static_cast<unsigned char>(space)] |= kSpace;
    return kinds;
  }();

  unsigned char Byte(size_t at) const { return static_cast<unsigned char>(text_[at]); }
  char Peek() const { return at_ < text_.size() ? text_[at_] : '\0'; }
  void SkipSpace() {
    while (at_ < text_.size() && (kByteKinds[Byte(at_)] & kSpace))
      ++at_;
  }

  uint32_t Add(Kind kind) {
    const auto index = static_cast<uint32_t>(view_.nodes_.size());
    view_.nodes_.emplace_back().kind = kind;
    pending_.push_back(index);
    return index;
  }

  // A member's key and its colon, the value to follow.
  bool Key() {
    SkipSpace();
    if (Peek() != '"' || !String())
      return false;
    SkipSpace();
    if (Peek() != ':')
      return false;
    ++at_;
    return true;
  }

  // One value; arrays and objects are opened, down to their first plain value or an empty one,
  // and left open for Run() to go on with (no recursion, however deep the text nests).
  bool Value() {
    SkipSpace();
    char c = Peek();
    while (c == '{' || c == '[') {
      ++at_;
      const bool object = c == '{';
      const uint32_t node = Add(object ? Kind::Object : Kind::Array);
      open_.push_back({node, pending_.size(), object});
      SkipSpace();
      if (Peek() == (object ? '}' : ']')) {
        ++at_;
        Close();
        return true;
      }
      if (object && !Key())
        return false;
      SkipSpace();
      c = Peek();
    }
    if (c == '"')
      return String();
    if (c == '-' || (c >= '0' && c <= '9'))
      return Number();
    if (Literal("true")) {
      view_.nodes_[Add(Kind::Boolean)].boolean = true;
      return true;
    }
    if (Literal("false")) {
      Add(Kind::Boolean);
      return true;
    }
    if (Literal("null")) {
      Add(Kind::Null);
      return true;
    }
    return false;
  }

  bool Literal(std::string_view word) {
    if (text_.substr(at_, word.size()) != word)
      return false;
    at_ += word.size();
    return true;
  }

  // Closes the innermost array or object: its children move from pending_ to the view's list.
  void Close() {
    const Open open = open_.back();
    open_.pop_back();
    Node& node = view_.nodes_[open.node];
    node.first = static_cast<uint32_t>(view_.children_.size());
    const size_t children = pending_.size() - open.first;
    node.count = static_cast<uint32_t>(open.object ? children / 2 : children);
    view_.children_.insert(view_.children_.end(), pending_.begin() + open.first, pending_.end());
    pending_.resize(open.first);
  }

  bool Digits() {
    const size_t start = at_;
    while (at_ < text_.size() && text_[at_] >= '0' && text_[at_] <= '9')
      ++at_;
    return at_ > start;
  }

  bool Number() {
    const size_t start = at_;
    const bool negative = text_[at_] == '-';
    if (negative)
      ++at_;
    if (Peek() == '0')
      ++at_;
    else if (!(Peek() >= '1' && Peek() <= '9') || !Digits())
      return false;
    bool whole = true;
    if (Peek() == '.') {
      ++at_;
      if (!Digits())
        return false;
      whole = false;
    }
    if (Peek() == 'e' || Peek() == 'E') {
      ++at_;
      if (Peek() == '+' || Peek() == '-')
        ++at_;
      if (!Digits())
        return false;
      whole = false;
    }
    const char* first = text_.data() + start;
    const char* last = text_.data() + at_;
    // Whole numbers as integers while they fit, as nlohmann reads them.
    if (whole && negative) {
      int64_t value = 0;
      if (auto [end, error] = std::from_chars(first, last, value); error == std::errc()) {
        view_.nodes_[Add(Kind::Integer)].integer = value;
        return true;
      }
    } else if (whole) {
      uint64_t value = 0;
      if (auto [end, error] = std::from_chars(first, last, value); error == std::errc()) {
        view_.nodes_[Add(Kind::Unsigned)].unsigned_integer = value;
        return true;
      }
    }
    // The others as strtod reads them (nlohmann's way, with the locale's decimal point put in):
    // from_chars rounds as correctly, so where it reads the whole number it gives the same
    // double; what it refuses (a number out of a double's range) goes to strtod itself.
    double value = 0;
    if (auto [end, error] = std::from_chars(first, last, value);
        error != std::errc() || end != last) {
      number_.assign(first, last);
      const char point = *std::localeconv()->decimal_point;
      std::replace(number_.begin(), number_.end(), '.', point);
      value = std::strtod(number_.c_str(), nullptr);
    }
    if (!std::isfinite(value))
      return false;
    view_.nodes_[Add(Kind::Float)].floating = value;
    return true;
  }

  // Four hex digits after "\u".
  bool Hex4(uint32_t& code) {
    if (at_ + 4 > text_.size())
      return false;
    code = 0;
    for (int i = 0; i < 4; ++i) {
      const char c = text_[at_++];
      uint32_t digit;
      if (c >= '0' && c <= '9')
        digit = static_cast<uint32_t>(c - '0');
      else if (c >= 'a' && c <= 'f')
        digit = static_cast<uint32_t>(c - 'a' + 10);
      else if (c >= 'A' && c <= 'F')
        digit = static_cast<uint32_t>(c - 'A' + 10);
      else
        return false;
      code = code * 16 + digit;
    }
    return true;
  }

  static void AppendUtf8(std::string& out, uint32_t code) {
    if (code < 0x80) {
      out += static_cast<char>(code);
    } else if (code < 0x800) {
      out += static_cast<char>(0xC0 | (code >> 6));
      out += static_cast<char>(0x80 | (code & 0x3F));
    } else if (code < 0x10000) {
      out += static_cast<char>(0xE0 | (code >> 12));
      out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
      out += static_cast<char>(0x80 | (code & 0x3F));
    } else {
      out += static_cast<char>(0xF0 | (code >> 18));
      out += static_cast<char>(0x80 | ((code >> 12) & 0x3F));
      out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
      out += static_cast<char>(0x80 | (code & 0x3F));
    }
  }

  // An escape after its backslash, decoded onto `out`.
  bool Escape(std::string& out) {
    if (at_ >= text_.size())
      return false;
    const char c = text_[at_++];
    switch (c) {
      case '"':
      case '\\':
      case '/':
        out += c;
        return true;
      case 'b':
        out += '\b';
        return true;
      case 'f':
        out += '\f';
        return true;
      case 'n':
        out += '\n';
        return true;
      case 'r':
        out += '\r';
        return true;
      case 't':
        out += '\t';
        return true;
      case 'u':
        break;
      default:
        return false;
    }
    uint32_t code = 0;
    if (!Hex4(code))
      return false;
    if (code >= 0xD800 && code <= 0xDBFF) {
      // A high surrogate needs its low one, escaped straight after it.
      uint32_t low = 0;
      if (!Literal("\\u") || !Hex4(low) || low < 0xDC00 || low > 0xDFFF)
        return false;
      code = 0x10000 + ((code - 0xD800) << 10) + (low - 0xDC00);
    } else if (code >= 0xDC00 && code <= 0xDFFF) {
      return false;
    }
    AppendUtf8(out, code);
    return true;
  }

  // The continuation bytes of a UTF-8 sequence, the first in [low, high].
  bool Continues(int count, unsigned char low, unsigned char high) {
    for (int i = 0; i < count; ++i) {
      if (at_ >= text_.size())
        return false;
      const unsigned char b = Byte(at_);
      if (b < (i == 0 ? low : 0x80) || b > (i == 0 ? high : 0xBF))
        return false;
      ++at_;
    }
    return true;
  }

  // A string from its opening quote: a view of the text, or its decoding when it has escapes.
  bool String() {
    ++at_;
    const size_t start = at_;
    std::string* decoded = nullptr;
    size_t copied = start;  // the text before this is in `decoded`
    for (;;) {
      while (at_ < text_.size() && (kByteKinds[Byte(at_)] & kPlain))
        ++at_;
      if (at_ >= text_.size())
        return false;
      const unsigned char b = Byte(at_);
      if (b == '"') {
        std::string_view value = text_.substr(start, at_ - start);
        if (decoded) {
          decoded->append(text_.substr(copied, at_ - copied));
          value = *decoded;
        }
        ++at_;
        view_.nodes_[Add(Kind::String)].text = value;
        return true;
      }
      if (b == '\\') {
        if (!decoded)
          decoded = &view_.decoded_.emplace_back();
        decoded->append(text_.substr(copied, at_ - copied));
        ++at_;
        if (!Escape(*decoded))
          return false;
        copied = at_;
        continue;
      }
      // A control byte, or the first of a UTF-8 sequence.
      ++at_;
      bool valid = true;
      if (b < 0x20)
        valid = false;
      else if (b >= 0xC2 && b <= 0xDF)
        valid = Continues(1, 0x80, 0xBF);
      else if (b == 0xE0)
        valid = Continues(2, 0xA0, 0xBF);
      else if ((b >= 0xE1 && b <= 0xEC) || b == 0xEE || b == 0xEF)
        valid = Continues(2, 0x80, 0xBF);
      else if (b == 0xED)
        valid = Continues(2, 0x80, 0x9F);
      else if (b == 0xF0)
        valid = Continues(3, 0x90, 0xBF);
      else if (b >= 0xF1 && b <= 0xF3)
        valid = Continues(3, 0x80, 0xBF);
      else if (b == 0xF4)
        valid = Continues(3, 0x80, 0x8F);
      else
        valid = false;
      if (!valid)
        return false;
    }
  }

  std::string_view text_;
  JsonView& view_;
  size_t at_ = 0;
  std::vector<Open> open_;
  std::vector<uint32_t> pending_;  // children of the open arrays and objects, in order
  std::string number_;
};

std::optional<JsonView> JsonView::Parse(std::string_view text) {
  JsonView view;
  view.nodes_.reserve(text.size() / 8 + 4);
  view.children_.reserve(text.size() / 8 + 4);
  if (!Parser(text, view).Run())
    return std::nullopt;
  return view;
}

}  // namespace engine
