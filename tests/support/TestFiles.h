/*
 * ScratchDir creates a unique temporary directory with mkdtemp and removes it, with everything
 * inside, when it goes out of scope; writeFile and readFile move whole files as raw bytes.
 */
#pragma once
// A scratch directory per test, removed afterwards, and small file helpers.
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <unistd.h>

class ScratchDir {
public:
  explicit ScratchDir(const char *base = nullptr) {
    std::string tmpl =
        std::string(base ? base : (std::filesystem::temp_directory_path().string())) + "/vexlo-XXXXXX";
    // mkdtemp fills in the XXXXXX in place. On failure path_ stays empty, ok() returns false, and
    // the destructor removes nothing.
    path_ = ::mkdtemp(tmpl.data()) ? tmpl : std::string();
  }
  ~ScratchDir() {
    if (!path_.empty()) {
      std::error_code ec;
      // The error_code overload keeps a failed removal from throwing out of the destructor.
      std::filesystem::remove_all(path_, ec);
    }
  }
  // Copies are forbidden, so two objects never remove the same directory.
  ScratchDir(const ScratchDir &) = delete;
  ScratchDir &operator=(const ScratchDir &) = delete;
  bool ok() const { return !path_.empty(); }
  const std::string &path() const { return path_; }
  std::string operator/(const std::string &name) const { return path_ + "/" + name; }

private:
  std::string path_;
};

inline void writeFile(const std::string &path, const std::string &data) {
  // The temporary stream is flushed and closed at the end of the statement; failures are not
  // reported.
  std::ofstream(path, std::ios::binary) << data;
}

inline std::string readFile(const std::string &path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}
