#pragma once

#include <QString>
#include <stdexcept>

// A file or folder operation that failed, with the text the user is shown.
class FileError : public std::runtime_error {
 public:
  explicit FileError(const QString& message)
      : std::runtime_error(message.toStdString()), message_(message) {}
  const QString& message() const { return message_; }

 private:
  QString message_;
};
