#pragma once

#include <sys/resource.h>

// Files this process writes may grow to no more than limit bytes while the object lives, as
// on a disk that fills up: a write past it fails, even for root, and SIGXFSZ is ignored.
class FileSizeLimit {
 public:
  explicit FileSizeLimit(rlim_t limit);
  ~FileSizeLimit();
  FileSizeLimit(const FileSizeLimit&) = delete;
  FileSizeLimit& operator=(const FileSizeLimit&) = delete;

 private:
  rlimit previous_{};
  void (*previousHandler_)(int);
};
