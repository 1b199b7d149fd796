/*
 * Feeds ParseXml small documents and checks either the pugixml tree it returns or the code and
 * message of its error. A document type declaration is refused as InvalidArgument whatever it
 * declares, while malformed text is Corrupt with the parser's reason and offset. References with
 * no declaration are not an error and stay in the text.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/io/xml.h"

namespace engine {
namespace {

TEST(XmlTest, ReadsTheLocalisationLayout) {
  auto document = ParseXml(
      "\xEF\xBB\xBF<?xml version=\"1.0\" encoding=\"utf-8\"?>\n"
      "<LocalizationText xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\">\n"
      "  <data>\n"
      "    <LocalTextData><key>hello</key><text>Привет &amp; &#x41;</text></LocalTextData>\n"
      "    <LocalTextData><key>bye</key><text>Пока</text></LocalTextData>\n"
      "  </data>\n"
      "</LocalizationText>\n");
  ASSERT_TRUE(document) << document.error().message;
  // A pugixml node is only a handle into the document, so the parsed result must outlive the nodes
  // read from it.
  pugi::xml_node data = document->document_element().child("data");
  EXPECT_STREQ(document->document_element().name(), "LocalizationText");
  pugi::xml_node first = data.child("LocalTextData");
  EXPECT_STREQ(first.child("key").text().get(), "hello");
  EXPECT_STREQ(first.child("text").text().get(), "Привет & A")
      << "predefined and numeric references are decoded";
  EXPECT_STREQ(first.next_sibling("LocalTextData").child("text").text().get(), "Пока");
}

TEST(XmlTest, RefusesEveryDocumentTypeDeclaration) {
  const char* documents[] = {
      // An external entity that would read a local file.
      "<?xml version=\"1.0\"?>\n"
      "<!DOCTYPE LocalizationText [<!ENTITY xxe SYSTEM \"file:///etc/passwd\">]>\n"
      "<LocalizationText><data>&xxe;</data></LocalizationText>",
      // An external DTD.
      "<!DOCTYPE LocalizationText SYSTEM \"http://127.0.0.1/evil.dtd\"><LocalizationText/>",
      // Entities that would grow into billions of "lol"s.
      "<?xml version=\"1.0\"?>\n"
      "<!DOCTYPE lolz [\n"
      " <!ENTITY lol \"lol\">\n"
      " <!ENTITY lol1 \"&lol;&lol;&lol;&lol;&lol;&lol;&lol;&lol;&lol;&lol;\">\n"
      " <!ENTITY lol2 \"&lol1;&lol1;&lol1;&lol1;&lol1;&lol1;&lol1;&lol1;&lol1;&lol1;\">\n"
      " <!ENTITY lol3 \"&lol2;&lol2;&lol2;&lol2;&lol2;&lol2;&lol2;&lol2;&lol2;&lol2;\">\n"
      " <!ENTITY lol9 \"&lol3;&lol3;&lol3;&lol3;&lol3;&lol3;&lol3;&lol3;&lol3;&lol3;\">\n"
      "]>\n"
      "<lolz>&lol9;</lolz>",
      // A harmless-looking one is refused all the same.
      "<!DOCTYPE note><note/>",
  };
  // One code and one fixed message cover all of them, so the refusal depends on the declaration
  // being there and not on its entities or address.
  for (const char* text : documents) {
    auto document = ParseXml(text);
    ASSERT_FALSE(document) << text;
    EXPECT_EQ(document.error().code, ErrorCode::InvalidArgument);
    EXPECT_EQ(document.error().message, "XML: documents with a DOCTYPE are refused");
  }
}

// Without a declaration nothing defines these names, so the text keeps them letter for letter,
// ampersand included.
TEST(XmlTest, LeavesUndeclaredReferencesAsWritten) {
  auto document = ParseXml("<data><text>&xxe; and &lol9;</text></data>");
  ASSERT_TRUE(document) << document.error().message;
  EXPECT_STREQ(document->document_element().child("text").text().get(), "&xxe; and &lol9;");
}

// Offsets count bytes from zero. In "<a><b></a>" the closing tag starts at 6 and its name, the
// part that does not match, at 8; "just text" is read to its end, so its offset is its length, 9.
TEST(XmlTest, BrokenDocumentsGiveTheReasonAndTheOffset) {
  const std::pair<const char*, const char*> cases[] = {
      {"", "XML: No document element found at offset 0"},
      {"<a><b></a>", "XML: Start-end tags mismatch at offset 8"},
      {"<a>text", "XML: Start-end tags mismatch at offset 6"},
      {"just text", "XML: No document element found at offset 9"},
  };
  for (auto [text, message] : cases) {
    auto document = ParseXml(text);
    ASSERT_FALSE(document) << text;
    EXPECT_EQ(document.error().code, ErrorCode::Corrupt);
    EXPECT_EQ(document.error().message, message) << text;
  }
}

}  // namespace
}  // namespace engine
