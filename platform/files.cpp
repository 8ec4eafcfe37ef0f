/*
 * Wraps the system's file calls so that failures come back as error numbers, or as empty strings
 * where a path is returned. Copying and renaming refuse an existing target, and replaceFileHead
 * builds a complete draft before it renames it over the old file. The library and data directories
 * are worked out once, at load, and kept from then on.
 */
#include "platform/files.h"

#include <dirent.h>
#include <dlfcn.h>
#include <fcntl.h>
#include <link.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <filesystem>

namespace vexo::platform {
namespace {

namespace fs = std::filesystem;

// The argument is evaluated before the body runs, so errno is still that of the call passed in.
int statusOf(int result) { return result == 0 ? 0 : errno; }

/// The file type bits, following links; 0 when there is no such file.
mode_t typeOf(const std::string& path) {
  struct stat info {};
  return stat(path.c_str(), &info) == 0 ? info.st_mode & S_IFMT : 0;
}

DirectoryEntry describe(DIR* directory, const char* name) {
  struct stat info {};
  if (fstatat(dirfd(directory), name, &info, 0) != 0) {
    fstatat(dirfd(directory), name, &info, AT_SYMLINK_NOFOLLOW);  // a dangling link
  }
  const bool isFolder = S_ISDIR(info.st_mode);
  // Read-only is judged by the owner's write bit alone, not by what the calling process may do.
  return {name, (info.st_mode & S_IWUSR) == 0, isFolder, info.st_mtime, isFolder ? 0 : info.st_size};
}

int writeAll(int descriptor, std::string_view bytes) {
  // write may take only part of the bytes, so the loop goes on with the rest.
  while (!bytes.empty()) {
    const ssize_t written = TEMP_FAILURE_RETRY(write(descriptor, bytes.data(), bytes.size()));
    if (written < 0) return errno;
    bytes.remove_prefix(static_cast<size_t>(written));
  }
  return 0;
}

/// Writes what the file at `path` holds from `offset` on.
int appendRest(int descriptor, const std::string& path, size_t offset) {
  constexpr size_t kBlockSize = 64 * 1024;
  const int source = open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (source < 0) return errno;
  std::vector<char> block(kBlockSize);
  int status = 0;
  // The count starts at 1 only to enter the loop, and a read of 0 bytes ends it. With 70000 bytes
  // and offset 100 the reads give 65536, 4364 and 0. An offset at or past the end appends nothing.
  for (ssize_t count = 1; status == 0 && count > 0; offset += static_cast<size_t>(count)) {
    count = TEMP_FAILURE_RETRY(pread(source, block.data(), block.size(), static_cast<off_t>(offset)));
    status = count < 0 ? errno : writeAll(descriptor, {block.data(), static_cast<size_t>(count)});
  }
  close(source);
  return status;
}

std::string findLibraryDirectory() {
  Dl_info symbol{};
  link_map* module = nullptr;
  // The address of a function in this module leads the loader to the module's own entry, whose
  // name is the path it was loaded by.
  dladdr1(reinterpret_cast<void*>(&findLibraryDirectory), &symbol, reinterpret_cast<void**>(&module), RTLD_DL_LINKMAP);
  // A module with no name is the program itself, with this code linked in.
  const char* file = module && *module->l_name ? module->l_name : "/proc/self/exe";
  std::error_code ignored;
  return fs::canonical(file, ignored).parent_path();
}

std::string findDataDirectory() {
  const fs::path home = libraryDirectory();
  const fs::path installed = home / VEXO_INSTALLED_DATA;
  // The built location is the fallback and is not tested for existence.
  return (isDirectory(installed) ? installed : home / VEXO_BUILT_DATA).lexically_normal();
}

/// The loader may know the library by a relative path, which holds only until the program moves.
[[gnu::constructor]] void findDataDirectoryAtLoad() { dataDirectory(); }

}  // namespace

bool fileExists(const std::string& path) { return typeOf(path) != 0; }
bool isDirectory(const std::string& path) { return typeOf(path) == S_IFDIR; }
bool isRegularFile(const std::string& path) { return typeOf(path) == S_IFREG; }

int copyFile(const std::string& from, const std::string& to) {
  std::error_code error;
  // symlink_status does not follow links, so even a dangling link at the target counts as
  // existing.
  if (fs::exists(fs::symlink_status(to, error))) return EEXIST;
  fs::copy_file(from, to, error);
  // EEXIST here means that the target appeared after the test above. It is someone else's file and
  // must not be removed.
  if (error && error.value() != EEXIST) unlink(to.c_str());  // leave no partial copy
  return error.value();
}

int renameFile(const std::string& from, const std::string& to) {
  // The kernel tests and renames in one step, so no file created in between can be overwritten.
  if (renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) return 0;
  // A rename cannot cross file systems, so a regular file is copied and the source then removed.
  // If the removal fails, both files remain and its error is returned.
  if (errno == EXDEV && isRegularFile(from)) {
    const int status = copyFile(from, to);
    return status != 0 ? status : removeFile(from);
  }
  if (errno != EINVAL && errno != ENOSYS) return errno;
  // Some file systems cannot test and rename in one step.
  return fileExists(to) ? EEXIST : statusOf(std::rename(from.c_str(), to.c_str()));
}

std::string realPath(const std::string& path) {
  std::error_code ignored;
  return fs::canonical(path, ignored);
}

int replaceFileHead(const std::string& path, size_t replaced, std::string_view head) {
  struct stat info {};
  if (stat(path.c_str(), &info) != 0) return errno;
  if (!S_ISREG(info.st_mode)) return EINVAL;
  // The draft lies in the same directory because the final rename works only within one file
  // system.
  std::string draft = fs::path(path).replace_filename(".vexo-XXXXXX");
  const int descriptor = mkostemp(draft.data(), O_CLOEXEC);
  if (descriptor < 0) return errno;

  int status = writeAll(descriptor, head);
  if (status == 0) status = appendRest(descriptor, path, replaced);
  // mkostemp creates the file for its owner only, so the permissions of the original are carried
  // over.
  fchmod(descriptor, info.st_mode & ACCESSPERMS);  // some file systems have no modes
  // close can report a write that failed late. It counts only if no earlier error is held, so the
  // first cause is returned.
  if (close(descriptor) != 0 && status == 0) status = errno;
  // The rename swaps in the finished file in one step, so a reader opening the path finds either
  // the old contents or the new.
  if (status == 0) status = statusOf(std::rename(draft.c_str(), path.c_str()));
  if (status != 0) unlink(draft.c_str());
  return status;
}

int removeFile(const std::string& path) { return statusOf(unlink(path.c_str())); }
// The process's umask takes its bits away from this mode.
int makeDirectory(const std::string& path) { return statusOf(mkdir(path.c_str(), 0777)); }
int removeDirectory(const std::string& path) { return statusOf(rmdir(path.c_str())); }
int setWorkingDirectory(const std::string& path) { return statusOf(chdir(path.c_str())); }

std::string workingDirectory() {
  std::error_code ignored;
  return fs::current_path(ignored);
}

int listDirectory(const std::string& path, std::vector<DirectoryEntry>& entries) {
  DIR* directory = opendir(path.c_str());
  if (!directory) return errno;
  while (const dirent* entry = readdir(directory)) {
    entries.push_back(describe(directory, entry->d_name));
  }
  closedir(directory);
  return 0;
}

const std::string& libraryDirectory() {
  // Never destroyed: a program may open the library from one of its own exit handlers.
  static const std::string* const directory = new std::string(findLibraryDirectory());
  return *directory;
}

const std::string& dataDirectory() {
  // The first call comes from the load-time constructor and fixes libraryDirectory too, so a later
  // change of working directory affects neither.
  static const std::string* const directory = new std::string(findDataDirectory());
  return *directory;
}

std::string portDevice(int port) {
  constexpr int kSerialPorts = 4;
  // Ports count from 1 but devices from 0: port 4 is /dev/ttyS3, port 5 is /dev/lp0 and port 8 is
  // /dev/lp3. The range is not checked here.
  return port <= kSerialPorts ? "/dev/ttyS" + std::to_string(port - 1)
                              : "/dev/lp" + std::to_string(port - kSerialPorts - 1);
}

}  // namespace vexo::platform
