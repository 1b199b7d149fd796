/*
 * Opens libraries at run time and checks that failures come back as one readable message. Find()
 * fills a typed function pointer and remembers what is missing; Loaded() or LoadTable() reports it
 * afterwards, so lookups need no check in between. The tests need a glibc system with the engine's
 * own libraries installed.
 */
#include "engine/shared_library.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "engine/net/curl_library.h"
#include "engine/render/sdl_library.h"

namespace engine::testing {
namespace {

// Taking the types from strlen itself keeps the pointers callable with the right signature; two of
// them are looked up under names that do not exist.
struct Strings {
  decltype(&::strlen) length = nullptr;
  decltype(&::strlen) missing = nullptr;
  decltype(&::strlen) also_missing = nullptr;
};

TEST(SharedLibraryTest, ALibraryThatCannotBeOpenedIsOneMessageNamingItOnce) {
  SharedLibrary library("libbomsel-none.so.7");
  // It starts non-null to show that a failed lookup clears the pointer and does not leave the old
  // value.
  decltype(&::strlen) length = &::strlen;
  library.Find(length, "strlen");
  EXPECT_EQ(length, nullptr);
  const Status loaded = library.Loaded();
  ASSERT_FALSE(loaded);
  EXPECT_EQ(loaded.error().message,
            "cannot load libbomsel-none.so.7 (cannot open shared object file: No such file or "
            "directory)");
}

TEST(SharedLibraryTest, ATableIsWholeOrAnErrorNamingEveryMissingFunction) {
  const Result<Strings> partial =
      SharedLibrary::LoadTable<Strings>("libc.so.6", [](SharedLibrary& library, Strings& t) {
        library.Find(t.length, "strlen");
        library.Find(t.missing, "bomsel_no_such_function");
        library.Find(t.also_missing, "bomsel_nor_this_one");
      });
  ASSERT_FALSE(partial);
  EXPECT_EQ(partial.error().message,
            "libc.so.6 lacks bomsel_no_such_function, bomsel_nor_this_one");

  const Result<Strings> whole = SharedLibrary::LoadTable<Strings>(
      "libc.so.6", [](SharedLibrary& library, Strings& t) { library.Find(t.length, "strlen"); });
  ASSERT_TRUE(whole) << whole.error().message;
  // Calling through the pointer shows that it is the real function, not merely non-null.
  EXPECT_EQ(whole->length("four"), 4u);
}

// Every function the engine calls is in the installed libraries, under the name it is looked for
// by: a name spelt wrong would cost the game its window, its texts or its requests.
TEST(SharedLibraryTest, TheEnginesTablesLoadWhole) {
  const Result<SdlLibrary>& sdl = LoadSdl();
  EXPECT_TRUE(sdl) << sdl.error().message;
  const Result<TtfLibrary>& ttf = LoadTtf();
  EXPECT_TRUE(ttf) << ttf.error().message;
  const Result<net::CurlLibrary>& curl = net::LoadCurl();
  EXPECT_TRUE(curl) << curl.error().message;
  const Result<net::TlsLibrary>& tls = net::LoadTls();
  EXPECT_TRUE(tls) << tls.error().message;
}

}  // namespace
}  // namespace engine::testing
