/*
 * These file-name helpers and file operations work on a case-sensitive file system as though
 * letter case did not matter. Paths split on the last '/' and the last dot. FindFileNoCase
 * resolves each component in any letter case. findFiles expands a wildcard pattern into a sorted
 * list of full paths and sets DosError. Copies and whole-file writes go to a hidden temporary file
 * beside the target, which is renamed over it only after all the data is written and synced.
 * Failures are reported through SetIOResultFromErrno with CheckIOError, or through ShowError.
 */
#include "support/FileUtil.h"

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

#include "support/Report.h"
#include "support/StrUtil.h"

// findFiles sets it on each search and clears it only when something matched; CopyFiles sets it
// when memory is short.
Word DosError = 0;

// ---------------------------------------------------------------------------
// Names

void SplitPath(const std::string &path, std::string &dir, std::string &name, std::string &ext) {
  size_t slash = path.rfind('/');
  size_t nameStart = slash == std::string::npos ? 0 : slash + 1;
  dir = path.substr(0, nameStart);
  size_t dot = path.rfind('.');
  // A dot at or before the start of the name is not an extension: "a.b/c" gives name "c", and
  // ".profile" gives name ".profile" with no extension.
  if (dot == std::string::npos || dot <= nameStart) {
    name = path.substr(nameStart);
    ext.clear();
  } else {
    name = path.substr(nameStart, dot - nameStart);
    ext = path.substr(dot);
  }
}

std::string DefaultExt(const std::string &name, const std::string &ext) {
  std::string d, n, e;
  SplitPath(name, d, n, e);
  // Only a name without an extension gets one: "a" becomes "a.txt", while "a.c" stays as it is.
  return e.empty() ? name + ext : name;
}

std::string ForceExt(const std::string &name, const std::string &ext) {
  std::string d, n, e;
  SplitPath(name, d, n, e);
  // An existing extension is replaced: "src/a.c" with ".o" gives "src/a.o".
  return d + n + ext;
}

std::string PutInDir(const std::string &name, const std::string &dir) {
  std::string d, n, e;
  SplitPath(name, d, n, e);
  std::string r = dir;
  if (!r.empty() && r.back() != '/') r += '/';
  return r + n + e;
}

namespace {
// One part (name or extension) of a target: "*" takes the source from its
// position on, "?" the source's character at its place. A "?" beyond the
// source's end is dropped rather than becoming part of a file name.
std::string applyWildcards(const std::string &pattern, const std::string &source) {
  std::string r;
  for (size_t i = 0; i < pattern.size(); ++i) {
    if (pattern[i] == '*') {
      // The star copies the source from its own position, not from the start: "x*" on "abc" gives
      // "xbc".
      if (i < source.size()) r += source.substr(i);
      break;
    }
    if (pattern[i] == '?') {
      if (i < source.size()) r += source[i];
    } else {
      r += pattern[i];
    }
  }
  return r;
}
} // namespace

std::string TargetName(const std::string &sourceFile, const std::string &targetPattern) {
  std::string sd, sn, se, td, tn, te;
  SplitPath(sourceFile, sd, sn, se);
  SplitPath(targetPattern, td, tn, te);
  // A target that is only a directory keeps the source's name: "a.c" to "out/" gives "out/a.c".
  if (tn.empty() && te.empty()) return td + sn + se;
  std::string name = applyWildcards(tn, sn);
  // A target without an extension drops the source's extension: "a.c" to "*" gives "a".
  std::string ext = te.empty() ? std::string() : applyWildcards(te, se);
  if (ext == ".") ext.clear(); // "*.*" on a source without extension
  return td + name + ext;
}

namespace {
bool globMatch(const std::string &name, const std::string &pattern) {
  // This is a case-insensitive glob with backtracking. After a mismatch, the last '*' absorbs one
  // more name character and matching resumes just past it.
  size_t n = 0, p = 0, starP = std::string::npos, starN = 0;
  while (n < name.size()) {
    if (p < pattern.size() && (pattern[p] == '?' || UpCase(pattern[p]) == UpCase(name[n]))) {
      ++n, ++p;
    } else if (p < pattern.size() && pattern[p] == '*') {
      starP = p++;
      starN = n;
    } else if (starP != std::string::npos) {
      p = starP + 1;
      n = ++starN;
    } else {
      return false;
    }
  }
  while (p < pattern.size() && pattern[p] == '*')
    ++p;
  return p == pattern.size();
}
} // namespace

// "README.*" also matches "readme". A dot at position 0 does not count as an extension.
bool MatchesPattern(const std::string &name, const std::string &pattern) {
  if (globMatch(name, pattern)) return true;
  // "NAME.*" also finds NAME without an extension, and "*.*" everything.
  if (pattern.size() >= 2 && pattern.compare(pattern.size() - 2, 2, ".*") == 0 &&
      name.find('.', 1) == std::string::npos)
    return globMatch(name, pattern.substr(0, pattern.size() - 2));
  return false;
}

// ---------------------------------------------------------------------------
// Existence

namespace {
bool exists(const std::string &path) {
  struct stat st;
  return ::stat(path.c_str(), &st) == 0;
}

// The entry of dir whose name equals name ignoring letter case; the
// smallest such name when there are several, so the choice is stable.
std::string findEntryNoCase(const std::string &dir, const std::string &name) {
  DIR *d = ::opendir(dir.empty() ? "." : dir.c_str());
  if (!d) return std::string();
  std::string wanted = UpStr(name), best;
  while (dirent *e = ::readdir(d)) {
    std::string entry = e->d_name;
    if (entry.size() == name.size() && UpStr(entry) == wanted && (best.empty() || entry < best)) best = entry;
  }
  ::closedir(d);
  return best;
}
} // namespace

std::string FindFileNoCase(const std::string &path) {
  if (path.empty()) return std::string();
  // A path that exists as written is returned without scanning any directory.
  if (exists(path)) return path;
  std::string result = path[0] == '/' ? "/" : "";
  size_t pos = 0;
  while (pos < path.size()) {
    size_t end = path.find('/', pos);
    if (end == std::string::npos) end = path.size();
    std::string part = path.substr(pos, end - pos);
    pos = end + 1;
    if (part.empty()) continue;
    std::string candidate = result + part;
    // Components that exist as written, and "." and "..", are kept; otherwise the directory built
    // so far is scanned. "Docs/readme.TXT" with "docs/README.txt" on disk resolves to that path,
    // and one component with no match gives "".
    if (part != "." && part != ".." && !exists(candidate)) {
      std::string found = findEntryNoCase(result, part);
      if (found.empty()) return std::string();
      candidate = result + found;
    }
    result = candidate;
    // Empty parts are skipped, so "a//b" resolves as "a/b"; a trailing slash is kept.
    if (end < path.size()) result += '/';
  }
  return exists(result) ? result : std::string();
}

bool FileExists(const std::string &name) { return !FindFileNoCase(name).empty(); }

bool IsDirectory(const std::string &path) {
  std::string p = path;
  while (p.size() > 1 && p.back() == '/')
    p.pop_back();
  std::string found = FindFileNoCase(p);
  struct stat st;
  return !found.empty() && ::stat(found.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

bool IsDirectoryPath(const std::string &path) {
  return (!path.empty() && path.back() == '/') || IsDirectory(path);
}

std::string FSearch(const std::string &name, const std::string &dirList, char separator) {
  size_t pos = 0;
  // Empty list elements are skipped rather than meaning the current directory. The first match in
  // list order that is not a directory wins.
  while (pos <= dirList.size()) {
    size_t end = dirList.find(separator, pos);
    if (end == std::string::npos) end = dirList.size();
    std::string dir = dirList.substr(pos, end - pos);
    pos = end + 1;
    if (dir.empty()) continue;
    std::string found = FindFileNoCase(PutInDir(name, dir));
    struct stat st;
    if (!found.empty() && ::stat(found.c_str(), &st) == 0 && !S_ISDIR(st.st_mode)) return found;
  }
  return std::string();
}

// ---------------------------------------------------------------------------
// Searching

namespace {
std::vector<std::string> findFiles(const std::string &pattern, Word attributes) {
  std::vector<std::string> found;
  std::string dir, name, ext;
  SplitPath(pattern, dir, name, ext);
  std::string wanted = name + ext;
  // DosError starts at 18 and becomes 0 only when at least one entry is taken; a directory that
  // cannot be found or opened leaves 3.
  DosError = 18;
  if (wanted.empty()) return found;
  std::string realDir = dir;
  if (!dir.empty()) {
    realDir = FindFileNoCase(dir);
    if (realDir.empty()) {
      DosError = 3;
      return found;
    }
    if (realDir.back() != '/') realDir += '/';
  }
  DIR *d = ::opendir(realDir.empty() ? "." : realDir.c_str());
  if (!d) {
    DosError = 3;
    return found;
  }
  while (dirent *e = ::readdir(d)) {
    std::string entry = e->d_name;
    if (entry == "." || entry == "..") continue;
    // Dot files are left out unless the pattern starts with a dot or faHidden is asked for.
    if (entry[0] == '.' && wanted[0] != '.' && !(attributes & faHidden)) continue;
    if (!MatchesPattern(entry, wanted)) continue;
    struct stat st;
    if (::stat((realDir + entry).c_str(), &st) != 0) continue; // a dangling link
    // Regular files are always taken. Directories need faDirectory, and other kinds need
    // faSysFile.
    bool take =
        S_ISREG(st.st_mode) || (S_ISDIR(st.st_mode) ? (attributes & faDirectory) : (attributes & faSysFile));
    if (take) found.push_back(realDir + entry);
  }
  ::closedir(d);
  std::sort(found.begin(), found.end());
  if (!found.empty()) DosError = 0;
  return found;
}

bool sameFile(const std::string &a, const std::string &b) {
  struct stat sa, sb;
  // The same device and inode means the same file, even under another spelling or through a link.
  return ::stat(a.c_str(), &sa) == 0 && ::stat(b.c_str(), &sb) == 0 && sa.st_dev == sb.st_dev &&
         sa.st_ino == sb.st_ino;
}

// Where a new or rewritten file goes: an existing file of that name in any
// letter case, else the name inside its directory found in any letter case.
std::string resolveForWrite(const std::string &path) {
  std::string found = FindFileNoCase(path);
  if (!found.empty()) return found;
  std::string dir, name, ext;
  SplitPath(path, dir, name, ext);
  if (dir.empty()) return path;
  std::string realDir = FindFileNoCase(dir);
  if (realDir.empty()) return path;
  if (realDir.back() != '/') realDir += '/';
  return realDir + name + ext;
}

mode_t defaultFileMode() {
  // umask can only be read by setting it, so the old value is restored at once; umask 022 gives
  // mode 0644.
  mode_t mask = ::umask(0);
  ::umask(mask);
  return 0666 & ~mask;
}

// A temporary file beside the target, hidden from wildcard searches.
int openTempBeside(const std::string &target, std::string &tempPath) {
  std::string dir, name, ext;
  SplitPath(target, dir, name, ext);
  // "dir/a.c" gives "dir/.a.c.XXXXXX", which mkstemp makes unique and creates.
  tempPath = dir + "." + name + ext + ".XXXXXX";
  std::vector<char> buf(tempPath.begin(), tempPath.end());
  buf.push_back('\0');
  int fd = ::mkstemp(buf.data());
  tempPath = buf.data();
  return fd;
}

bool writeAll(int fd, const char *data, size_t size) {
  while (size > 0) {
    ssize_t n = ::write(fd, data, size);
    // Interrupted writes are retried, and a short write continues where it stopped. A zero-byte
    // write is reported as ENOSPC.
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      if (n == 0) errno = ENOSPC;
      return false;
    }
    data += n;
    size -= static_cast<size_t>(n);
  }
  return true;
}

void syncDirectoryOf(const std::string &path) {
  std::string dir, name, ext;
  SplitPath(path, dir, name, ext);
  // Syncing the directory makes the rename itself durable. If the directory cannot be opened, that
  // is ignored.
  int fd = ::open(dir.empty() ? "." : dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd >= 0) {
    ::fsync(fd);
    ::close(fd);
  }
}

// Copies one file through a temporary file and a rename, so that a failed
// copy never leaves a half-written target behind.
bool copyOne(const std::string &source, const std::string &targetName, Word helpCtx) {
  std::string target = resolveForWrite(targetName);
  // A copy onto the same file, even under another spelling, succeeds without touching it.
  if (sameFile(source, target)) return true; // a file copied onto itself stays as it is
  int in = ::open(source.c_str(), O_RDONLY | O_CLOEXEC);
  struct stat st;
  if (in < 0 || ::fstat(in, &st) != 0) {
    if (in >= 0) ::close(in);
    ShowError("Could not read " + source + ".", helpCtx);
    return false;
  }
  std::string temp;
  int out = openTempBeside(target, temp);
  if (out < 0) {
    ::close(in);
    ShowError("Could not create " + target + ".", helpCtx);
    return false;
  }
  std::vector<char> buffer(64 * 1024);
  bool ok = true;
  for (;;) {
    ssize_t n = ::read(in, buffer.data(), buffer.size());
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) {
      SetIOResultFromErrno(errno, false);
      CheckIOError(source, helpCtx);
      ok = false;
      break;
    }
    if (n == 0) break;
    if (!writeAll(out, buffer.data(), static_cast<size_t>(n))) {
      SetIOResultFromErrno(errno, true);
      CheckIOError(target, helpCtx);
      ok = false;
      break;
    }
  }
  ::close(in);
  if (ok) {
    // The copy takes the source's permission bits and times. It is synced before the rename, so
    // the target name only ever points to complete data.
    const timespec times[2] = {st.st_atim, st.st_mtim};
    ::fchmod(out, st.st_mode & 07777);
    if (::fsync(out) != 0 || ::futimens(out, times) != 0) {
      SetIOResultFromErrno(errno, true);
      CheckIOError(target, helpCtx);
      ok = false;
    }
  }
  // A failed close counts only when nothing failed before it, so the first error is the one
  // reported.
  if (::close(out) != 0 && ok) {
    SetIOResultFromErrno(errno, true);
    CheckIOError(target, helpCtx);
    ok = false;
  }
  if (ok && ::rename(temp.c_str(), target.c_str()) != 0) {
    SetIOResultFromErrno(errno, true);
    CheckIOError(target, helpCtx);
    ok = false;
  }
  // On any failure the temporary file is removed and the old target is left as it was.
  if (!ok) ::unlink(temp.c_str());
  return ok;
}

std::string asDirectoryTarget(const std::string &target) {
  // An existing directory named without a slash gets one. TargetName then puts the files inside it
  // instead of naming them after the directory.
  if (!target.empty() && target.back() != '/' && IsDirectory(target)) return target + "/";
  return target;
}
} // namespace

void ForEachFile(const std::string &pattern, Word attributes,
                 const std::function<void(const std::string &)> &fn) {
  for (const std::string &f : findFiles(pattern, attributes))
    fn(f);
}

bool DeleteFiles(const std::string &pattern) {
  bool ok = true;
  for (const std::string &f : findFiles(pattern, faArchive)) {
    if (::unlink(f.c_str()) != 0) {
      SetIOResultFromErrno(errno);
      CheckIOError(f, 0);
      ok = false;
    }
  }
  return ok;
}

bool CopyFiles(const std::string &sourcePattern, const std::string &target, Word helpCtx) {
  // Copying is refused below 24576 bytes of available memory, with numbered text 1901 as the
  // message when it is available.
  if (MemAvail() < 24576) {
    std::string text = NumberedText ? NumberedText(1901) : std::string();
    ShowError(text.empty() ? "Not enough memory to copy files." : text, helpCtx);
    DosError = 8;
    return false;
  }
  std::string t = asDirectoryTarget(target);
  bool ok = true;
  for (const std::string &f : findFiles(sourcePattern, faArchive))
    if (!copyOne(f, TargetName(f, t), helpCtx)) ok = false;
  return ok;
}

bool MoveFiles(const std::string &sourcePattern, const std::string &target, Word helpCtx) {
  if (sourcePattern == target) return true;
  std::string t = asDirectoryTarget(target);
  bool ok = true;
  for (const std::string &f : findFiles(sourcePattern, faArchive)) {
    std::string wanted = TargetName(f, t);
    std::string dest = resolveForWrite(wanted);
    // Moving "readme.txt" to "README.TXT" finds the source itself as the destination. dest becomes
    // the source's directory with the new spelling, and the rename only changes the letter case.
    if (sameFile(f, dest)) {
      // The target is the source itself under another letter case: only
      // the spelling changes.
      std::string dir, name, ext, wd, wn, we;
      SplitPath(dest, dir, name, ext);
      SplitPath(wanted, wd, wn, we);
      dest = dir + wn + we;
      if (dest == f) continue;
    }
    if (::rename(f.c_str(), dest.c_str()) != 0) {
      if (errno == EXDEV) {
        // Another file system: copy, and give up the source only when its
        // copy is complete.
        if (!copyOne(f, dest, helpCtx)) {
          ok = false;
          continue;
        }
        if (::unlink(f.c_str()) != 0) {
          SetIOResultFromErrno(errno);
          CheckIOError(f, 0);
          ok = false;
        }
      } else {
        SetIOResultFromErrno(errno);
        CheckIOError(f, 0);
        ok = false;
        continue;
      }
    }
    // Files whose names differ from the target only in letter case would
    // shadow it; they go, as a file of the target name would have.
    for (const std::string &other : findFiles(dest, faArchive)) {
      // After a move into "A.TXT" where "a.txt" also exists, the search finds both and removes
      // "a.txt".
      if (other == dest || sameFile(other, dest)) continue;
      if (::unlink(other.c_str()) != 0) {
        SetIOResultFromErrno(errno);
        CheckIOError(other, 0);
        ok = false;
      }
    }
  }
  return ok;
}

bool MakeBackup(const std::string &name, Word helpCtx) {
  // "notes.txt" moves to "notes.BAK", and the rename replaces an older backup.
  return MoveFiles(name, ForceExt(name, ".BAK"), helpCtx);
}

bool WriteFileAtomically(const std::string &path, const std::string &data, Word helpCtx) {
  std::string target = resolveForWrite(path);
  struct stat st;
  // For a symbolic link, the file it points to is replaced and the link remains. If the link
  // cannot be resolved, the link itself is replaced.
  if (::lstat(target.c_str(), &st) == 0 && S_ISLNK(st.st_mode)) {
    if (char *real = ::realpath(target.c_str(), nullptr)) {
      target = real;
      std::free(real);
    }
  }
  // An existing file keeps its permission bits, and a new one gets 0666 under the umask.
  mode_t mode = ::stat(target.c_str(), &st) == 0 ? (st.st_mode & 07777) : defaultFileMode();
  std::string temp;
  int fd = openTempBeside(target, temp);
  if (fd < 0) {
    SetIOResultFromErrno(errno, true);
    CheckIOError(path, helpCtx);
    return false;
  }
  bool ok = writeAll(fd, data.data(), data.size()) && ::fchmod(fd, mode) == 0 && ::fsync(fd) == 0;
  // errno is saved here because close and rename would overwrite the cause of the first failure.
  int err = errno;
  if (::close(fd) != 0 && ok) ok = false, err = errno;
  if (ok && ::rename(temp.c_str(), target.c_str()) != 0) ok = false, err = errno;
  if (!ok) {
    ::unlink(temp.c_str());
    SetIOResultFromErrno(err, true);
    CheckIOError(path, helpCtx);
    return false;
  }
  syncDirectoryOf(target);
  return true;
}
