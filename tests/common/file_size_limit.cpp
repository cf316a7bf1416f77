/*
 * Lowers the process's file size limit and restores it on destruction.
 */
#include "common/file_size_limit.h"

#include <csignal>

FileSizeLimit::FileSizeLimit(rlim_t limit) {
  ::getrlimit(RLIMIT_FSIZE, &previous_);
  // By default this signal would end the process before the write could report failure.
  previousHandler_ = std::signal(SIGXFSZ, SIG_IGN);
  const rlimit lowered{limit, previous_.rlim_max};
  ::setrlimit(RLIMIT_FSIZE, &lowered);
}

FileSizeLimit::~FileSizeLimit() {
  ::setrlimit(RLIMIT_FSIZE, &previous_);
  std::signal(SIGXFSZ, previousHandler_);
}
