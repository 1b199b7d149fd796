#include "engine/io/json_view.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <random>
#include <sstream>
#include <string>
#include <variant>

#include "engine/io/animator_controller_reader.h"
#include "engine/io/resources.h"
#include "tests/support/files.h"
#include "tests/support/temporary_folder.h"

namespace engine {
namespace {

using nlohmann::json;

// The view as a nlohmann value of the same kinds, to be compared with nlohmann's own reading.
json AsDom(JsonView::Ref value) {
  switch (value.kind()) {
    case JsonView::Kind::Null:
      return nullptr;
    case JsonView::Kind::Boolean:
      return value.boolean();
    case JsonView::Kind::Integer:
      return value.integer();
    case JsonView::Kind::Unsigned:
      return value.unsigned_integer();
    case JsonView::Kind::Float:
      return value.number();
    case JsonView::Kind::String:
      return std::string(value.text());
    case JsonView::Kind::Array: {
      json list = json::array();
      for (size_t i = 0; i < value.size(); ++i)
        list.push_back(AsDom(value[i]));
      return list;
    }
    case JsonView::Kind::Object: {
      json object = json::object();
      value.EachMember([&](std::string_view key, JsonView::Ref member) {
        // Visited once per key, in order.
        EXPECT_FALSE(object.contains(key)) << key;
        object[std::string(key)] = AsDom(member);
      });
      return object;
    }
  }
  return nullptr;
}

// Whether the view takes `text` as nlohmann does, and reads the same values from it.
void ExpectReadAsNlohmann(const std::string& text) {
  const json dom = json::parse(text, nullptr, /*allow_exceptions=*/false);
  const std::optional<JsonView> view = JsonView::Parse(text);
  ASSERT_EQ(view.has_value(), !dom.is_discarded()) << text;
  if (view) {
    // dump() tells 1 from 1.0 and -0.0 from 0, and escapes every byte of the strings it can.
    EXPECT_EQ(AsDom(view->root()).dump(-1, ' ', true), dom.dump(-1, ' ', true)) << text;
  }
}

TEST(JsonView, TakesAndReadsTextsAsNlohmannDoes) {
  const std::string cases[] = {
      // Values and nesting.
      R"({"a": [1, -2, 3.5, true, false, null, "x", {}, []], "b": {"c": {"d": [[]]}}})",
      " \t\r\n[ 1 , 2 ] \n",
      "0",
      "-0",
      "-0.0",
      "\"\"",
      "null",
      "[]",
      "{}",
      // Numbers: whole ones as integers while they fit, the rest as doubles, too large: none.
      "18446744073709551615",
      "18446744073709551616",
      "-9223372036854775808",
      "-9223372036854775809",
      "1e308",
      "1e309",
      "-1e400",
      "1E-400",
      "4.9e-324",
      "0.1",
      "1.5E+3",
      "123456789012345678901234567890",
      "01",
      "-",
      "1.",
      ".5",
      "1e",
      "1e+",
      "+1",
      "- 1",
      "0x10",
      "1.5x",
      "NaN",
      "Infinity",
      // Strings: escapes, surrogate pairs, control bytes, UTF-8 checked byte by byte.
      R"(["\" \\ \/ \b \f \n \r \t \u0041 \u00e9 \u20AC \ud83d\ude00 \u0000"])",
      R"(["\x"])",
      R"(["\u12"])",
      R"(["\u12G4"])",
      R"(["\ud83d"])",
      R"(["\ud83d\u0041"])",
      R"(["\ude00"])",
      R"(["\ud83dx"])",
      "[\"a\tb\"]",
      "[\"a\x01\"]",
      "[\"\x7f\"]",
      "[\"\xc3\xa9\"]",
      "[\"\xc0\xaf\"]",
      "[\"\xc1\xbf\"]",
      "[\"\xe0\x80\xaf\"]",
      "[\"\xe0\xa0\x80\"]",
      "[\"\xed\xa0\x80\"]",
      "[\"\xed\x9f\xbf\"]",
      "[\"\xef\xbf\xbf\"]",
      "[\"\xf0\x8f\xbf\xbf\"]",
      "[\"\xf0\x90\x80\x80\"]",
      "[\"\xf4\x8f\xbf\xbf\"]",
      "[\"\xf4\x90\x80\x80\"]",
      "[\"\xf5\x80\x80\x80\"]",
      "[\"\x80\"]",
      "[\"\xc3\"]",
      "[\"\xe2\x82\"]",
      "\"abc",
      "\"a\\",
      // Structure.
      "[1,]",
      "[,1]",
      "[1 2]",
      "{\"a\" 1}",
      "{\"a\":}",
      "{\"a\":1,}",
      "{1:2}",
      "{\"a\":1 \"b\":2}",
      "[1]]",
      "[[1]",
      "{\"a\":[}",
      "",
      " ",
      "[1] x",
      "[1] [2]",
      "tru",
      "truex",
      "nul",
      "falsey",
      "/* c */ 1",
      "1 // c",
      // Keys twice: the last counts; members come in key order.
      R"({"b": 1, "a": 2, "b": 3, "A": 4, "": 5, "ab": 6, "a": {"x": 1, "x": null}})",
      // A byte order mark, whole or broken; a NUL byte ends the text.
      "\xef\xbb\xbf{\"a\": 1}",
      "\xef\xbb{}",
      "\xef",
      "\xef\xbb\xbf",
      " \xef\xbb\xbf{}",
      std::string("{}\0 garbage", 11),
      std::string("[1,\0]", 5),
      std::string("\0", 1),
      std::string("[\"a\0\"]", 6),
      std::string(1000, '[') + std::string(1000, ']'),
  };
  for (const std::string& text : cases)
    ExpectReadAsNlohmann(text);
  // Numbers of every length and size, tiny and huge ones near a double's ends among them.
  std::mt19937 random(11);
  for (int i = 0; i < 3000; ++i) {
    std::ostringstream number;
    number << '[' << (random() % 2 ? "-" : "");
    const unsigned digits = 1 + random() % 30;
    const unsigned point = random() % 2 ? random() % digits : digits;
    for (unsigned d = 0; d < digits; ++d) {
      if (d == point && d > 0)
        number << '.';
      number << (d == 0 ? 1 + random() % 9 : random() % 10);
    }
    if (random() % 3)
      number << 'e' << static_cast<int>(random() % 680) - 340;
    number << ']';
    ExpectReadAsNlohmann(number.str());
  }
  // Nesting too deep for a reader that recurses (this test's own comparison included).
  for (const std::string& text :
       {std::string(200000, '[') + std::string(200000, ']'), std::string(200000, '['),
        std::string(100000, '{') + "}", "{\"a\":" + std::string(100000, '[') + "1"}) {
    const json dom = json::parse(text, nullptr, /*allow_exceptions=*/false);
    EXPECT_EQ(JsonView::Parse(text).has_value(), !dom.is_discarded());
  }
}

// A controller as text, every field the reader fills, to compare two readings.
std::string Describe(const AnimatorController& c) {
  std::ostringstream out;
  out.precision(17);
  for (const auto& p : c.parameters)
    out << "P " << p.name << ' ' << static_cast<int>(p.type) << ' ' << p.default_value << '\n';
  for (const auto& clip : c.clips) {
    out << "C " << clip.name << ' ' << clip.length << ' ' << clip.loop << '\n';
    for (const auto& e : clip.events) {
      out << " E " << e.time << ' ' << e.function << ' ' << e.argument.index() << ' ';
      std::visit(
          [&](const auto& a) {
            if constexpr (!std::is_same_v<std::decay_t<decltype(a)>, std::monostate>)
              out << a;
          },
          e.argument);
      out << '\n';
    }
    for (const auto& k : clip.opacity)
      out << " O " << k.time << ' ' << k.value << '\n';
  }
  const auto transitions = [&](const std::vector<AnimatorTransition>& list) {
    for (const auto& t : list) {
      out << "  T " << t.to << ' ' << t.exit_time.has_value() << ' ' << t.exit_time.value_or(-1)
          << ' ' << t.duration << ' ' << t.can_transition_to_self << '\n';
      for (const auto& k : t.conditions)
        out << "   K " << k.parameter << ' ' << static_cast<int>(k.mode) << ' ' << k.threshold
            << '\n';
    }
  };
  for (const auto& layer : c.layers) {
    out << "L " << layer.name << ' ' << layer.default_state << '\n';
    for (const auto& s : layer.states) {
      out << " S " << s.name << ' ' << s.clip << ' ' << s.speed << '\n';
      transitions(s.transitions);
    }
    out << " A\n";
    transitions(layer.any_state);
  }
  return out.str();
}

// Reading a text straight gives what parsing it with nlohmann and reading that gives: the same
// controller, or the same error (a text that is not JSON aside, which nlohmann never reads).
void ExpectSameController(const std::string& text) {
  const json dom = json::parse(text, nullptr, /*allow_exceptions=*/false);
  Result<AnimatorController> straight = ReadAnimatorControllerText(text);
  if (dom.is_discarded()) {
    ASSERT_FALSE(straight) << text;
    EXPECT_EQ(straight.error().message, "the record is not valid JSON");
    return;
  }
  Result<AnimatorController> parsed = ReadAnimatorController(dom);
  ASSERT_EQ(static_cast<bool>(straight), static_cast<bool>(parsed)) << text;
  if (parsed)
    EXPECT_EQ(Describe(*straight), Describe(*parsed)) << text;
  else
    EXPECT_EQ(straight.error().message, parsed.error().message) << text;
}

std::string PackagedRecord(const char* name) {
  std::ifstream in(std::filesystem::path(BOMSEL_CONTENT_DIR) / "Animators" / name,
                   std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// The game's largest records, and copies of them damaged byte by byte (the same copies on every
// run): read straight and through nlohmann, each gives the same answer.
TEST(JsonView, ReadsDamagedControllersAsTheReaderOfParsedRecords) {
  for (const char* name : {"Character.json", "StoryFamily.json", "WarningPanel.json"}) {
    const std::string record = PackagedRecord(name);
    ASSERT_FALSE(record.empty()) << name;
    ExpectSameController(record);
    std::mt19937 random(7);
    // Bytes that turn one kind of value into another or break the text's shape.
    const std::string bytes = "0123456789.-+eE\"\\:,[]{}tfn \x01\x80\xff";
    for (int copy = 0; copy < 300; ++copy) {
      std::string damaged = record;
      const int changes = 1 + static_cast<int>(random() % 3);
      for (int i = 0; i < changes; ++i) {
        const size_t at = random() % damaged.size();
        switch (random() % 3) {
          case 0:
            damaged[at] = bytes[random() % bytes.size()];
            break;
          case 1:
            damaged.erase(at, 1 + random() % 8);
            break;
          default:
            damaged.insert(at, 1, bytes[random() % bytes.size()]);
        }
      }
      ExpectSameController(damaged);
    }
    // And copies still JSON whose values change kind or leave their range.
    const json original = json::parse(record);
    const json flat = original.flatten();
    const json values[] = {
        "x",  "ifNot", "trigger", 0,       -1,   1.5,           1e10,           4294967296LL,
        -0.0, true,    false,     nullptr, 3601, json::array(), json::object(), json::array({1, 2}),
        1001, -101};
    for (int copy = 0; copy < 300; ++copy) {
      auto leaf = flat.begin();
      std::advance(leaf, static_cast<long>(random() % flat.size()));
      json changed = original;
      changed[json::json_pointer(leaf.key())] = values[random() % std::size(values)];
      ExpectSameController(changed.dump());
    }
  }
}

// A packaged controller read straight from its file answers as its record parsed by Resources
// and then read did: the same controller, or the same error, word for word.
TEST(JsonView, LoadsPackagedControllersWithTheErrorsOfTheirParsedRecords) {
  testing::TemporaryFolder folder("controllers");
  const std::pair<const char*, const char*> files[] = {
      {"Good", R"({"layers": [{"states": [{"name": "Idle"}]}]})"},
      {"Deep/Good", R"({"parameters": [{"name": "Walk"}], "layers": [{"states": []}]})"},
      {"NotJson", R"({"layers": [)"},
      {"Empty", ""},
      {"Shape", R"({"layers": [{"states": [{"name": "Idle", "speed": 1e15}]}]})"},
      {"List", "[]"},
  };
  for (const auto& [name, text] : files)
    testing::WriteFile(folder / "Animators" / (std::string(name) + ".json"), text);
  std::filesystem::create_directories(folder / "Animators" / "Folder.json");
  for (const Resources& resources :
       {Resources(folder.path()), Resources(std::filesystem::path())}) {
    for (const char* name : {"Good", "Deep/Good", "NotJson", "Empty", "Shape", "List", "Missing",
                             "Folder", "../Animators/Good"}) {
      const std::string path = std::string("Animators/") + name;
      Result<AnimatorController> straight = LoadAnimatorController(resources, name);
      Result<AnimatorController> parsed = [&]() -> Result<AnimatorController> {
        auto record = resources.LoadRecord(path);
        if (!record)
          return record.error();
        Result<AnimatorController> read = ReadAnimatorController(*record);
        if (!read)
          return Error{read.error().code, "record " + path + ": " + read.error().message};
        return read;
      }();
      ASSERT_EQ(static_cast<bool>(straight), static_cast<bool>(parsed)) << name;
      if (parsed) {
        EXPECT_EQ(Describe(*straight), Describe(*parsed)) << name;
      } else {
        EXPECT_EQ(straight.error().code, parsed.error().code) << name;
        EXPECT_EQ(straight.error().message, parsed.error().message) << name;
      }
    }
  }
}

}  // namespace
}  // namespace engine
