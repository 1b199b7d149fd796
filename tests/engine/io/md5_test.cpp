/*
 * Checks Md5Hex against known digests: a table of text inputs runs through one parameterized test,
 * and a separate test feeds input that holds zero bytes.
 */
#include "engine/io/md5.h"

#include <gtest/gtest.h>

#include <string>

namespace engine {
namespace {

struct Md5Case {
  const char* input;
  const char* digest;
  // googletest finds this by argument-dependent lookup, so a failing case shows its input in
  // quotes instead of the raw bytes of two pointers.
  friend void PrintTo(const Md5Case& c, std::ostream* out) { *out << '"' << c.input << '"'; }
};

class Md5Test : public ::testing::TestWithParam<Md5Case> {};

TEST_P(Md5Test, MatchesTheRfc1321Suite) {
  EXPECT_EQ(Md5Hex(GetParam().input), GetParam().digest);
}

INSTANTIATE_TEST_SUITE_P(
    Rfc1321, Md5Test,
    ::testing::Values(Md5Case{"", "d41d8cd98f00b204e9800998ecf8427e"},
                      Md5Case{"a", "0cc175b9c0f1b6a831c399e269772661"},
                      Md5Case{"abc", "900150983cd24fb0d6963f7d28e17f72"},
                      Md5Case{"message digest", "f96b697d7cb7938d525a2f31aaf161d0"},
                      Md5Case{"abcdefghijklmnopqrstuvwxyz", "c3fcd3d76192e4007dfb496cca67e13b"},
                      Md5Case{"ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789",
                              "d174ab98d277d9f5a5611c2c9f419d9f"},
                      Md5Case{"1234567890123456789012345678901234567890"
                              "1234567890123456789012345678901234567890",
                              "57edf4a22be3c955ac49da2e2107b67a"}));

TEST(Md5, HashesEveryByteIncludingZeros) {
  // A C-string path would stop at the first zero and hash "a".
  EXPECT_NE(Md5Hex(std::string("a\0b", 3)), Md5Hex("a"));
  // One zero byte is not empty input: the digest differs from the one the table gives for "", so
  // the length has to reach the hash.
  EXPECT_EQ(Md5Hex(std::string(1, '\0')), "93b885adfe0da089cdf634904fd59f71");
}

}  // namespace
}  // namespace engine
