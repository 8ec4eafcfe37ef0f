/// The entry point of every test program: the tests run in an empty temporary directory.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

int main(int argc, char** argv) {
  namespace fs = std::filesystem;
  testing::InitGoogleTest(&argc, argv);

  std::string directory = fs::temp_directory_path() / "vexo-test-XXXXXX";
  if (mkdtemp(directory.data()) == nullptr) {
    std::perror("mkdtemp");
    return EXIT_FAILURE;
  }
  fs::current_path(directory);
  unsetenv("VEXO");

  const int result = RUN_ALL_TESTS();
  if (std::getenv("VEXO_KEEP_TEST_FILES") != nullptr) {
    std::printf("Files kept in %s\n", directory.c_str());
  } else {
    fs::remove_all(directory);
  }
  return result;
}
