/// Files and directories by name. A status is 0 for success, otherwise the system's error number.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace vexo::platform {

bool fileExists(const std::string& path);
bool isDirectory(const std::string& path);
bool isRegularFile(const std::string& path);

/// Neither of these replaces an existing file.
int copyFile(const std::string& from, const std::string& to);
int renameFile(const std::string& from, const std::string& to);

/// The absolute path without links; empty when there is no such file.
std::string realPath(const std::string& path);

/// Gives a regular file `head` in place of its first `replaced` bytes. The new contents are put together under a
/// unique name in the same directory, so a failure leaves the file as it was.
int replaceFileHead(const std::string& path, size_t replaced, std::string_view head);

/// Never removes a directory.
int removeFile(const std::string& path);

int makeDirectory(const std::string& path);
int removeDirectory(const std::string& path);
int setWorkingDirectory(const std::string& path);

/// Empty when it cannot be read.
std::string workingDirectory();

struct DirectoryEntry {
  std::string name;
  bool readOnly = false;
  bool directory = false;
  int64_t writeTime = 0;  ///< seconds since 1970
  int64_t size = 0;       ///< bytes
};

/// Appends the entries, "." and ".." among them, in the file system's order.
int listDirectory(const std::string& path, std::vector<DirectoryEntry>& entries);

/// The directory that holds the library itself.
const std::string& libraryDirectory();

/// Where the support files were installed, found from the place of the library itself.
const std::string& dataDirectory();

/// The device file of port 1 to 8: the four serial ports, then the four printer ports.
std::string portDevice(int port);

}  // namespace vexo::platform
