/*
 * Checks how the content of a text file becomes a table of keys and texts, and how that table
 * answers a lookup. TryParse reads JSON, XML or CSV according to the format it is given, and it
 * either fills the table in file order or fails as a whole and leaves it empty. CSV content shows
 * the traits of CSVReader, which maps each line's cells to the header names as typed values before
 * the table takes the key column and the language's column.
 */
#include "framework/localization/localization_text.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/log.h"
#include "framework/localization/csv_reader.h"

namespace Kelvo::LocalizationTests {
namespace {

// The table that the JSON and the XML sample must both produce, in this order. The ampersand in
// the last entry is there because XML has to write it as an entity, which the reader must turn
// back.
const std::vector<LocalTextData> kEntries = {
    {"play_btn", "Play"}, {"quit_dialogue", "Do you want to quit ?"}, {"amp", "Tom & Jerry"}};

// The version and the comment have no place in the table; they show that members the parser does
// not know are passed over and do not fail the file.
constexpr const char* kJson = R"({
  "version": 3,
  "data": [
    {"key": "play_btn", "text": "Play", "comment": "ignored"},
    {"key": "quit_dialogue", "text": "Do you want to quit ?"},
    {"key": "amp", "text": "Tom & Jerry"}
  ]
})";

// As a reflection-style serialiser writes the record.
constexpr const char* kXml = R"(<?xml version="1.0" encoding="utf-8"?>
<LocalizationText xmlns:xsi="http://www.w3.org/2001/XMLSchema-instance"
                  xmlns:xsd="http://www.w3.org/2001/XMLSchema">
  <data>
    <LocalTextData><key>play_btn</key><text>Play</text></LocalTextData>
    <LocalTextData><key>quit_dialogue</key><text>Do you want to quit ?</text></LocalTextData>
    <LocalTextData><key>amp</key><text>Tom &amp; Jerry</text></LocalTextData>
  </data>
</LocalizationText>)";

// One input and the format it is read as. The reading and the failing tests both use it, so the
// expected outcome stands in the test body.
struct FormatCase {
  const char* name;
  TextFormat format;
  const char* content;
  friend void PrintTo(const FormatCase& c, std::ostream* out) { *out << c.name; }
};

class TextFormatTest : public ::testing::TestWithParam<FormatCase> {};

TEST_P(TextFormatTest, ReadsEveryEntryInFileOrder) {
  LocalizationText table;
  ASSERT_TRUE(LocalizationText::TryParse(GetParam().content, GetParam().format, table));
  EXPECT_EQ(table.data, kEntries);
  EXPECT_EQ(table.Get("amp"), "Tom & Jerry");
}

// Each sample runs under its single and its several root format, and both must give the same
// table.
INSTANTIATE_TEST_SUITE_P(
    Formats, TextFormatTest,
    ::testing::Values(FormatCase{"JsonSingleRoot", TextFormat::JsonSingleRoot, kJson},
                      FormatCase{"JsonSeveralRoot", TextFormat::JsonSeveralRoot, kJson},
                      FormatCase{"XmlSingleRoot", TextFormat::XmlSingleRoot, kXml},
                      FormatCase{"XmlSeveralRoot", TextFormat::XmlSeveralRoot, kXml}),
    [](const auto& info) { return std::string(info.param.name); });

class MalformedTextTest : public ::testing::TestWithParam<FormatCase> {};

TEST_P(MalformedTextTest, FailsWholeAndLeavesTheResultEmpty) {
  LocalizationText table;
  // Starts with an entry in the table, since a failed parse has to clear what was there and not
  // merely add nothing.
  table.data = {{"old", "kept?"}};
  EXPECT_FALSE(LocalizationText::TryParse(GetParam().content, GetParam().format, table));
  EXPECT_TRUE(table.data.empty());
  // Parse fails on the same inputs, but carries a message where TryParse only answers false.
  const engine::Result<LocalizationText> parsed =
      LocalizationText::Parse(GetParam().content, GetParam().format);
  ASSERT_FALSE(parsed);
  EXPECT_FALSE(parsed.error().message.empty());
}

// JsonEntryWithoutText shows the all-or-nothing rule: its first entry is complete, its second has
// no text, and neither is kept. JsonNumberText shows that the number 7 is refused and not turned
// into a string. FormatNone holds valid JSON and fails on the format alone.
INSTANTIATE_TEST_SUITE_P(
    Broken, MalformedTextTest,
    ::testing::Values(
        FormatCase{"NotJson", TextFormat::JsonSingleRoot, "<html>502 Bad Gateway</html>"},
        FormatCase{"CutJson", TextFormat::JsonSingleRoot, R"({"data":[{"key":"a","text":)"},
        FormatCase{"JsonArrayRoot", TextFormat::JsonSingleRoot, R"([{"key":"a","text":"b"}])"},
        FormatCase{"JsonWithoutData", TextFormat::JsonSeveralRoot, R"({"items":[]})"},
        FormatCase{"JsonEntryWithoutText", TextFormat::JsonSingleRoot,
                   R"({"data":[{"key":"a","text":"b"},{"key":"c"}]})"},
        FormatCase{"JsonNumberText", TextFormat::JsonSingleRoot,
                   R"({"data":[{"key":"a","text":7}]})"},
        FormatCase{"JsonEntryNotObject", TextFormat::JsonSingleRoot, R"({"data":["a"]})"},
        FormatCase{"NotXml", TextFormat::XmlSingleRoot, R"({"data":[]})"},
        FormatCase{"UnclosedXml", TextFormat::XmlSingleRoot,
                   "<LocalizationText><data><LocalTextData><key>a</key>"},
        FormatCase{"OtherXmlRoot", TextFormat::XmlSeveralRoot, "<Texts><data/></Texts>"},
        FormatCase{"XmlWithoutData", TextFormat::XmlSingleRoot, "<LocalizationText/>"},
        FormatCase{"XmlEntryWithoutKey", TextFormat::XmlSingleRoot,
                   "<LocalizationText><data><LocalTextData><text>b</text></LocalTextData>"
                   "</data></LocalizationText>"},
        // Entities are never declared, so a document cannot make its reader expand or fetch any.
        FormatCase{"XmlWithDoctype", TextFormat::XmlSingleRoot,
                   R"(<!DOCTYPE LocalizationText [<!ENTITY big "xxxxxxxx">]>)"
                   "<LocalizationText><data><LocalTextData><key>a</key><text>&big;</text>"
                   "</LocalTextData></data></LocalizationText>"},
        FormatCase{"FormatNone", TextFormat::none, kJson},
        FormatCase{"CsvWithoutTheLanguageColumn", TextFormat::Obsolete, "Keys,Russian\na,b"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(LocalizationTextLookup, FirstExactKeyWinsElseTheDefaultElseHashes) {
  engine::LogCapture log;
  LocalizationText table;
  table.data = {{"a", "first"}, {"a", "second"}, {"empty", ""}};

  EXPECT_EQ(table.Get("a"), "first");
  // A key with an empty text counts as found, so the empty string comes back and the default is
  // not used.
  EXPECT_EQ(table.Get("empty", "default"), "");
  // Case matters, so "A" misses both entries under "a". The default covers the miss and nothing is
  // logged; without one, the same miss below logs an error.
  EXPECT_EQ(table.Get("A", "default"), "default");
  EXPECT_TRUE(log.Entries().empty());

  EXPECT_EQ(table.Get("A"), "####");
  ASSERT_EQ(log.Entries(engine::LogLevel::Error).size(), 1u);
  EXPECT_EQ(log.Entries(engine::LogLevel::Error)[0].message,
            "LocalizationManager: Text with key 'A'  does not exist .");
}

TEST(CsvReader, SplitsLinesCellsAndValues) {
  // The lines end in CR LF, LF CR, LF or CR, and each of these must split. The blank line and the
  // line whose first cell is empty are both skipped, which leaves three rows: greeting, ratio and
  // short.
  const std::vector<CsvRow> rows = CSVReader::Read(
      "Keys,English,Count\r\n"
      "greeting,\"Hello, \\\"friend\\\"\",007\n\r"
      "\n"
      ",skipped,1\r"
      "ratio,0.5,x,extra\n"
      "short");
  ASSERT_EQ(rows.size(), 3u);
  EXPECT_EQ(std::get<std::string>(rows[0].at("Keys")), "greeting");
  // Quotes around the cell go, backslashes go, the quotes they escaped stay.
  EXPECT_EQ(std::get<std::string>(rows[0].at("English")), "Hello, \"friend");
  // The type follows the cell and not the column: English holds a string in the first row and a
  // float in the second. As 007 becomes the int 7, its leading zeros are lost.
  EXPECT_EQ(std::get<int>(rows[0].at("Count")), 7);
  EXPECT_EQ(std::get<float>(rows[1].at("English")), 0.5f);
  EXPECT_EQ(rows[1].size(), 3u);  // the cell beyond the header is dropped
  EXPECT_EQ(rows[2].size(), 1u);  // a short line has only its own columns
  // A header with no line under it gives no rows, just like empty input.
  EXPECT_TRUE(CSVReader::Read("Keys,English").empty());
  EXPECT_TRUE(CSVReader::Read("").empty());
}

TEST(CsvReader, TextTableTakesTheKeysAndTheLanguageColumn) {
  LocalizationText table;
  ASSERT_TRUE(LocalizationText::TryParse(
      "Keys,English,Russian\nplay_btn,\"Play, now\",Играть\n007, 1.50 ,x\n", TextFormat::Obsolete,
      table, "English"));
  // Cells pass through typed values on their way to text, so the key 007 comes out as 7 and " 1.50
  // " as 1.5. The quoted comma stays inside its cell.
  EXPECT_EQ(table.data, (std::vector<LocalTextData>{{"play_btn", "Play, now"}, {"7", "1.5"}}));

  // A row without the language's cell fails the whole table.
  EXPECT_FALSE(
      LocalizationText::TryParse("Keys,English\na,b\nc", TextFormat::Obsolete, table, "English"));
}

}  // namespace
}  // namespace Kelvo::LocalizationTests
