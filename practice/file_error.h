#pragma once

#include <QString>
#include <stdexcept>

// A file or folder operation that failed, with the text the user is shown, and the cause
// that the text names where the system gave one ("ディスクの空き容量が足りません").
class FileError : public std::runtime_error {
 public:
  explicit FileError(const QString& message, const QString& cause = {})
      : std::runtime_error(message.toStdString()), message_(message), cause_(cause) {}
  const QString& message() const { return message_; }
  const QString& cause() const { return cause_; }

 private:
  QString message_;
  QString cause_;
};
