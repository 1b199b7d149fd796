/*
 * Checks that the named audio group indexes give their names and that other numbers, negative ones
 * too, become "Id " and the number, as in "Id -1".
 */
#include "framework/settings/audio_group_settings.h"

#include <gtest/gtest.h>

namespace Kelvo {
namespace {

TEST(AudioGroupSettings, DefaultNameGroup) {
  const struct {
    int index;
    const char* name;
  } cases[] = {
      {AudioGroupSettings::FX, "FX"},
      {AudioGroupSettings::VOICE, "VOICE"},
      {AudioGroupSettings::MUSIC, "MUSIC"},
      {3, "Id 3"},
      {5, "Id 5"},
      {-1, "Id -1"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(AudioGroupSettings::GetDefaultNameGroup(c.index), c.name) << c.index;
  }
}

}  // namespace
}  // namespace Kelvo
