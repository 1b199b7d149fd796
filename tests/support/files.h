// Whole files for tests: read every byte, or write bytes (making the folders on the way).
//
//   engine::testing::WriteFile(folder / "LanguageText/Textenglish.json", "{}");
//   EXPECT_EQ(engine::testing::ReadFile(folder / "page.bin"), "new page");
#pragma once

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <string_view>

namespace engine::testing {

// The file's bytes; empty when it cannot be read.
inline std::string ReadFile(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

// Replaces the file with `bytes`, making its folder first when there is none.
inline void WriteFile(const std::filesystem::path& file, std::string_view bytes) {
  if (file.has_parent_path())
    std::filesystem::create_directories(file.parent_path());
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

}  // namespace engine::testing
