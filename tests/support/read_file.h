// A file's bytes read whole, for tests that look at what the game wrote (pictures, records).
//
//   engine::Texture2D picture;
//   ASSERT_TRUE(picture.LoadImage(engine::testing::ReadFile(folder / "menu.png")));
#pragma once

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace engine::testing {

// The file's bytes; empty when it cannot be read.
inline std::string ReadFile(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::ostringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

}  // namespace engine::testing
