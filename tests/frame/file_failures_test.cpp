#include <gtest/gtest.h>
#include <sys/resource.h>

#include <algorithm>
#include <csignal>
#include <filesystem>
#include <set>
#include <string>

#include "platform/files.h"
#include "tests/support/files.h"
#include "tests/support/message_catcher.h"
#include "vexo.h"

namespace vexo::test {
namespace {

namespace fs = std::filesystem;

struct FileDevice {
  const char* name;
  void (*nominate)();
  const char* notCreated = "Cannot open file";
  const char* notWritten = "writing to output file";
  bool stops = false;
  const char* full = "Error \\(    28\\) writing to output file";  ///< names the system's code for a full device
};

constexpr FileDevice metafile(const char* name, void (*nominate)()) {
  return {name, nominate, "VEXOMET error 709", "VEXOMET error 710", true, "VEXOMET error 710"};
}

constexpr FileDevice kDevices[] = {
    {"EPSEXP", [] { vEpsexp(200, 200, 0, 0, 0, nullptr); }},
    {"EPS", [] { vEps(0, 0, 0, 210, 297, 200, 200); }},
    {"LPS40", vLps40},
    {"LN03R", vLn03r},
    {"LASERW", vLaserw},
    {"DXF", vDxf},
    {"SAVDRA", vSavdra},
    {"SAVPIC", vSavpic},
    {"WMF", [] { vWmf(254, 2000, 2000); }, "Cannot open file", "writing to output file|Writing To Temporary File"},
    {"WMFP", [] { vWmfp(254, 0, 0, 2000, 2000); }, "Cannot open file",
     "writing to output file|Writing To Temporary File"},
    {"BMP", vBmp},
    {"XWD", vXwd},
    {"SUNRAS", vSunras},
    {"PNG", vPng, "Cannot open file", "error 227", false, "error 227"},
    {"JPEG", vJpeg, "Cannot open file", "error 227", false, "error 227"},
    metafile("CGMBI", vCgmbi),
    metafile("CGMBR", vCgmbr),
    metafile("CGMCHI", vCgmchi),
    metafile("CGMCHR", vCgmchr),
};

/// Scratch files have no names, so one that is left behind shows only as a descriptor.
ptrdiff_t openDescriptors() { return std::distance(fs::directory_iterator("/proc/self/fd"), {}); }

/// A whole program, whose exit status is 2 if it leaves a file open.
[[noreturn]] void drawInto(const FileDevice& device, const char* file, int lines) {
  constexpr VPoint2D kPaper = {100, 100};
  const ptrdiff_t before = openDescriptors();
  device.nominate();
  if (file != nullptr) vSetDeviceFilename(file, 0);
  vSetDrawingLimits(&kPaper, 0);
  for (int i = 1; i <= lines; ++i) vDrawLineTo2D(static_cast<float>(i * 37 % 97), static_cast<float>(i * 53 % 89));
  vCloseVexo();
  std::exit(openDescriptors() == before ? EXIT_SUCCESS : 2);
}

/// No file can now grow beyond a few lines, scratch files included.
void fillTheDisk() {
  constexpr rlimit kRoom = {1000, 1000};
  std::signal(SIGXFSZ, SIG_IGN);
  setrlimit(RLIMIT_FSIZE, &kRoom);
}

class FileFailuresDeathTest : public testing::TestWithParam<FileDevice> {};

TEST_P(FileFailuresDeathTest, AreReportedAndLeaveNothingBehind) {
  using testing::ExitedWithCode;
  const FileDevice& device = GetParam();
  const std::string defaultFile = std::string(device.name) + ".OUT";
  const ExitedWithCode asUsual(device.stops ? EXIT_FAILURE : EXIT_SUCCESS);
  const ExitedWithCode withoutScratch(device.stops || defaultFile.starts_with("WMF") ? EXIT_FAILURE : EXIT_SUCCESS);

  EXPECT_EXIT(drawInto(device, "missing/drawing", 1), ExitedWithCode(EXIT_SUCCESS), "warning 2 ");
  EXPECT_TRUE(fs::remove(defaultFile)) << "the drawing goes to the default file instead";

  fs::create_directory(defaultFile);
  EXPECT_EXIT(drawInto(device, nullptr, 1), asUsual, device.notCreated);
  fs::remove(defaultFile);

  // The short drawing is written only when the file is closed.
  EXPECT_EXIT(drawInto(device, "/dev/full", 1), asUsual, device.full);
  EXPECT_EXIT(drawInto(device, "/dev/full", 20000), asUsual, device.full);
  EXPECT_EXIT((fillTheDisk(), drawInto(device, "drawing", 500)), withoutScratch, device.notWritten);
  fs::remove("drawing");

  for (const auto& left : fs::directory_iterator(".")) ADD_FAILURE() << left << " was left behind";
}

/// A full disk is an error that the program can see, whether the drawing is short or long, and it is told once. A
/// metafile that cannot be written stops the program instead, as the test above shows.
TEST(FileFailures, AFullDiskIsOneCountedErrorOnEveryDevice) {
  constexpr VPoint2D kPaper = {100, 100};
  for (const FileDevice& device : kDevices) {
    if (device.stops) continue;
    const std::string_view name = device.name;
    const int32_t expected =
        name == "PNG" || name == "JPEG" ? error(Message::ImageNotWritten) : error(Message::OutputNotWritten);
    for (const int lines : {1, 20000}) {
      MessageCatcher messages;
      vSetMaxErrorLimit(-1);
      vSetErrorTrap(1);
      device.nominate();
      vSetDeviceFilename("/dev/full", 0);
      vSetDrawingLimits(&kPaper, 0);
      for (int i = 1; i <= lines; ++i) vDrawLineTo2D(static_cast<float>(i * 37 % 97), static_cast<float>(i * 53 % 89));
      vCloseDevice();
      EXPECT_EQ(messages.take(), Reports{expected}) << name << ", " << lines << " lines";
      int trapped = 0;
      int last[1] = {};
      int errors = 0;
      vEnqNumberOfErrors(&trapped);
      vEnqLastErrors(last, 1, &errors);
      EXPECT_EQ(trapped, 1) << name;
      EXPECT_EQ(errors, 1) << name;
      EXPECT_EQ(last[0], expected) << name;
      vCloseVexo();
    }
  }
}

/// What the program is told when a device file cannot be made, and what is left of the file that stood in the way.
Reports reportsOfDrawingOn(const FileDevice& device, const char* file = nullptr) {
  MessageCatcher messages;
  vSetMaxErrorLimit(-1);
  device.nominate();
  if (file != nullptr) vSetDeviceFilename(file, 0);
  vDrawLineTo2D(50, 50);
  vCloseDevice();
  Reports reports = messages.take();
  int errors = 0;
  vEnqLastErrors(nullptr, 0, &errors);
  EXPECT_EQ(errors, std::ranges::count_if(reports, [](int32_t number) { return number > 0; })) << device.name;
  vCloseVexo();
  return reports;
}

TEST(FileFailures, AFileThatCannotBeCreatedIsOneCountedErrorOnEveryDevice) {
  for (const FileDevice& device : kDevices) {
    if (device.stops) continue;
    const std::string defaultFile = std::string(device.name) + ".OUT";
    fs::create_directory(defaultFile);
    EXPECT_EQ(reportsOfDrawingOn(device), Reports{error(Message::FileNotCreated)}) << device.name;
    fs::remove(defaultFile);
  }
}

/// A second run must not lose its drawing without a word, nor the first run's.
TEST(FileFailures, ADefaultFileThatIsNeverReplacedIsOneCountedError) {
  const std::set<std::string_view> keepers = {"DXF", "SAVDRA", "SAVPIC", "PNG", "JPEG"};
  for (const FileDevice& device : kDevices) {
    if (device.stops) continue;
    const std::string defaultFile = std::string(device.name) + ".OUT";
    writeFile(defaultFile, "the first run's drawing");
    const Reports reports = reportsOfDrawingOn(device);
    if (keepers.contains(device.name)) {
      EXPECT_EQ(reports, Reports{error(Message::FileNotCreated)}) << device.name;
      EXPECT_EQ(readFile(defaultFile), "the first run's drawing") << device.name;
    } else {
      EXPECT_EQ(reports, Reports{}) << device.name;
      EXPECT_NE(readFile(defaultFile), "the first run's drawing") << device.name << " replaces its default file";
    }
    fs::remove(defaultFile);
  }
}

/// A device file in place of the messages, the settings or the fonts would spoil every later run.
TEST(FileFailures, TheLibrarysOwnFilesAreNeverOutputs) {
  const fs::path installed = fs::path(platform::dataDirectory());
  fs::create_directory("support");
  const std::string support = fs::absolute("support");
  for (const char* name : {"VEXO.MES", "VEXO.CON", "VEXO.FON"}) {
    if (fs::exists(installed / name)) fs::copy_file(installed / name, fs::path(support) / name);
  }
  writeFile(support + "/VEXO.CON", readFile(support + "/VEXO.CON") + "\nPOSTSCRIPT=12\n");
  setenv("VEXO", support.c_str(), 1);
  const FileDevice& eps = *std::ranges::find(kDevices, std::string_view("EPS"), &FileDevice::name);
  for (const char* name : {"VEXO.MES", "VEXO.CON", "VEXO.FON"}) {
    const std::string path = support + '/' + name;
    const std::string before = readFile(path);
    ASSERT_FALSE(before.empty()) << name;
    EXPECT_EQ(reportsOfDrawingOn(eps, path.c_str()), Reports{warning(Message::DeviceFileNotOpened)}) << name;
    EXPECT_TRUE(readFile(path) == before) << name << " was overwritten by name";
    setenv("FORT12", path.c_str(), 1);
    EXPECT_EQ(reportsOfDrawingOn(eps), Reports{error(Message::FileNotCreated)}) << name;
    EXPECT_TRUE(readFile(path) == before) << name << " was overwritten through its unit's file";
    unsetenv("FORT12");
  }
  // A new file of such a name in the working directory would be read in place of the installed one.
  for (const char* name : {"VEXO.MES", "VEXO.CON", "VEXO.FON"}) {
    EXPECT_EQ(reportsOfDrawingOn(eps, name), Reports{warning(Message::DeviceFileNotOpened)}) << name;
    EXPECT_FALSE(fs::exists(name)) << name;
  }
  unsetenv("VEXO");
  fs::remove_all("support");
  fs::remove("EPS.OUT");
}

INSTANTIATE_TEST_SUITE_P(Devices, FileFailuresDeathTest, testing::ValuesIn(kDevices),
                         [](const auto& test) { return std::string(test.param.name); });

}  // namespace
}  // namespace vexo::test
