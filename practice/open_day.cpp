/*
 * Carries one day's record between memory and its file, and tells the history and a listener what
 * became of it. record_ is the day as edited, onDisk_ what its file held at the last read or
 * write; comparing the two with the file as it is now shows what another program changed and lets
 * both sides be merged. Edits raise one of three flags behind DayModified, and opening, clearing
 * or saving lowers them. Start() comes first, since it takes the folder's lock and finds the file.
 */
#include "practice/open_day.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <utility>

#include "practice/data_folder_lock.h"
#include "practice/day_file.h"
#include "practice/day_files.h"
#include "practice/day_rescue.h"
#include "practice/day_save.h"
#include "practice/file_error.h"
#include "practice/file_trash.h"
#include "practice/folder_creation.h"
#include "practice/folder_listing.h"
#include "practice/save_leftovers.h"

namespace {

// The date and the unmodified mark are set here whatever the record carried, so a record copied
// from onDisk_ starts as an unedited day.
DayOnDisk OnDisk(QByteArray bytes, DayRecord record, QStringList comment, QDate date) {
  record.CurrentDate = date;
  record.DayModified = false;
  return {std::move(bytes), record, std::move(comment)};
}

DayOnDisk ReadOnDisk(QByteArray bytes, QDate date) {
  DayRecord read;
  QStringList comment = ReadDayFile(bytes, read);
  return OnDisk(std::move(bytes), read, std::move(comment), date);
}

// A day without a file counts as an empty version, so a merge sees entries on either side as
// additions.
DayVersion VersionOf(const std::optional<DayOnDisk>& onDisk) {
  return onDisk ? DayVersion{onDisk->record, onDisk->comment} : DayVersion{};
}

}  // namespace

// history_ is declared before dayFile_ and so is built first; the path is made from its folder
// because the parameter has already been moved from.
OpenDay::OpenDay(QString dataFolder, QDate date)
    : history_(std::move(dataFolder)), dayFile_(DayFilePath(history_.dataFolder(), date)) {
  record_.CurrentDate = date;
}

OpenDay::~OpenDay() = default;

void OpenDay::Start() {
  CreateFolderIfMissing(dataFolder(), FolderErrorText::NamesTheFolder);
  lock_ = TakeDataFolder(dataFolder());
  dayFile_ = FindDayFile(dataFolder(), date()).value_or(dayFile_);
}

void OpenDay::ChangeDataFolder(const QString& dataFolder) {
  if (dataFolder == this->dataFolder()) return;
  if (!QFileInfo(dataFolder).isDir())
    throw FileError(QStringLiteral("フォルダ %1 が見つかりません").arg(dataFolder));
  // The new lock is held before the assignment lets the old one go; when taking it throws, lock_
  // and the day are untouched.
  lock_ = TakeDataFolder(dataFolder);
  history_.MoveTo(dataFolder);
  // date() reads record_, so the date is set aside before the record is replaced.
  const QDate openDate = date();
  record_ = DayRecord();
  record_.CurrentDate = openDate;
  onDisk_.reset();
  dayFile_ = FindDayFile(dataFolder, openDate).value_or(DayFilePath(dataFolder, openDate));
}

std::unique_ptr<QLockFile> OpenDay::TakeDataFolder(const QString& dataFolder) {
  std::unique_ptr<QLockFile> lock = LockDataFolder(dataFolder);
  // Without a lock the folder is not entered in swept_, so a later take that gets the lock still
  // sweeps it.
  if (!lock || !swept_.insert(dataFolder).second) return lock;
  // The sweep's listing of the folder is also the first look at its conflict copies.
  const std::optional<ReadStamp> before = ReadStamp::Of(dataFolder);
  std::vector<ConflictCopy> copies;
  RemoveSaveLeftovers(dataFolder, [&copies](const FolderEntry& entry) {
    if (std::optional<ConflictCopy> copy = ConflictCopyOf(entry)) copies.push_back(*copy);
  });
  // The stamp was read before the listing, so a change made during the listing is not covered by
  // it.
  if (before) copies_.Take(dataFolder, *before, std::move(copies));
  return lock;
}

void OpenDay::Open(QDate date) {
  // Read first: a file that cannot be read changes nothing.
  std::optional<DayFileRead> file = DayFileFinder(dataFolder()).Read(date);
  std::optional<DayOnDisk> onDisk;
  if (file) onDisk = ReadOnDisk(std::move(file->bytes), date);
  dayFile_ = file ? file->path : DayFilePath(dataFolder(), date);
  record_ = onDisk ? onDisk->record : DayRecord();
  record_.CurrentDate = date;
  onDisk_ = std::move(onDisk);
  arrowsChanged_ = commentChanged_ = otherChanged_ = false;
  Tell(Change::Settled);
}

void OpenDay::Clear() {
  record_.DayModified = false;
  record_.ClearArrows();
  arrowsChanged_ = commentChanged_ = otherChanged_ = false;
  Tell(Change::Settled);
}

// SaveDayFile comes first: when it throws, onDisk_, the flags and the history stay as they were.
// The bytes it returns become onDisk_, so ReadFileChange() does not take this write for someone
// else's.
void OpenDay::Save(const QStringList& comment) {
  QByteArray bytes = SaveDayFile(dayFile_, record_, comment);
  onDisk_ = OnDisk(std::move(bytes), record_, comment, date());
  history_.DayWritten(date(), record_, comment);
  arrowsChanged_ = commentChanged_ = otherChanged_ = false;
  Tell(Change::Settled);
}

std::optional<DayFileChange> OpenDay::ReadFileChange(const QStringList& comment) const {
  std::optional<DayFileRead> now = DayFileFinder(dataFolder()).Read(date());
  // Unchanged means the same bytes as before, or no file both then and now. A file that appeared,
  // vanished or differs in a single byte goes on to the merge.
  if (now ? onDisk_ && onDisk_->bytes == now->bytes : !onDisk_) return std::nullopt;
  const DayVersion base = VersionOf(onDisk_);
  // An unmodified window stands in as the base itself, so only the file's side brings changes to
  // the merge.
  const DayVersion window = isModified() ? DayVersion{record_, comment} : base;
  DayFileChange change;
  if (now) {
    change.path = now->path;
    change.file = ReadOnDisk(std::move(now->bytes), date());
    change.merge = MergeDay(base, VersionOf(change.file), window);
  } else {
    change.merge.merged = isModified() ? window : DayVersion{};
  }
  return change;
}

QStringList OpenDay::TakeFileChange(DayFileChange change) {
  // Asked before record_ is overwritten, as the merged record's own mark is not relied on.
  const bool ownChanges = isModified();
  const QDate day = date();
  record_ = change.merge.merged.record;
  record_.CurrentDate = day;
  record_.DayModified = ownChanges;
  dayFile_ = change.file ? change.path : DayFilePath(dataFolder(), date());
  onDisk_ = std::move(change.file);
  QStringList& comment = change.merge.merged.comment;
  if (ownChanges)
    history_.DayEdited(date(), record_, comment);
  else if (onDisk_)
    history_.DayWritten(date(), record_, comment);
  else
    history_.DayErased(date());
  // The journal follows: its base is now the file as taken.
  Tell(ownChanges ? Change::Edited : Change::Settled);
  return comment;
}

bool OpenDay::SaveOrRescue(const QStringList& comment, const QDateTime& now,
                           const std::function<void(const QString&)>& tell) {
  if (!isModified()) return true;
  // lines follows record_: once TakeFileChange() has merged the file in, a Save() that fails
  // leaves the merged comment here, and the rescue file gets it together with the merged arrows.
  QStringList lines = comment;
  try {
    std::optional<DayFileChange> change = ReadFileChange(comment);
    // Nobody can pick between two versions of an arrow: the file keeps its own.
    if (change && !change->merge.disagreements.empty()) {
      tell(QCoreApplication::translate(
               "OpenDay", "ファイル %1 は別のところで変更されていたため、そのままにしました")
               .arg(dayFile_));
    } else {
      if (change) lines = TakeFileChange(std::move(*change));
      Save(lines);
      return true;
    }
  } catch (const FileError& error) {
    tell(error.message());
  }
  try {
    const QString rescued = RescueDayFile(dayFile_, record_, lines, now);
    tell(QCoreApplication::translate("OpenDay", "この日の記録は %1 に保存しました").arg(rescued));
    Tell(Change::Settled);
    return true;
  } catch (const FileError& error) {
    tell(error.message());
    return false;
  }
}

void OpenDay::Erase() {
  // A folder in place of the file counts as a file, which cannot be moved or deleted.
  if (QFileInfo::exists(dayFile_) && !MoveToTrashOrDelete(dayFile_))
    throw FileError(
        QCoreApplication::translate("OpenDay", "ファイル %1 を削除できません").arg(dayFile_));
  history_.DayErased(date());
  onDisk_.reset();
  // Clear() comes last because it tells the listener, who then finds the history and onDisk_
  // already without the day.
  Clear();
}

void OpenDay::TellHistory(const QStringList& comment) {
  if (isModified()) history_.DayEdited(date(), record_, comment);
}

// part is one of the three change flags, bound by reference, so Undone() can later lower just that
// one.
void OpenDay::Changed(bool& part) {
  record_.DayModified = part = true;
  Tell(Change::Edited);
}

// Lowers flags only; the caller has already put the old values back. With an arrow and the comment
// both edited, undoing the arrows leaves commentChanged_ up and the day modified; undoing the
// comment then settles it. The history gets the file's version again, in place of edits
// TellHistory() may have given it.
void OpenDay::Undone(bool& part) {
  if (!part) return;
  part = false;
  if (arrowsChanged_ || commentChanged_ || otherChanged_) return;
  record_.DayModified = false;
  if (onDisk_)
    history_.DayWritten(date(), onDisk_->record, onDisk_->comment);
  else
    history_.DayErased(date());
  Tell(Change::Settled);
}

void OpenDay::SetResult(int arrow, std::int32_t result) {
  Changed(arrowsChanged_);
  record_.Hit[arrow] = result;
}

// arrow indexes the record's arrays directly, so it must be one of their positions.
void OpenDay::SetPosition(int arrow, ArrowPosition position) {
  Changed(arrowsChanged_);
  record_.HittingX[arrow] = position.x;
  record_.HittingY[arrow] = position.y;
  record_.HittingShow[arrow] = position.shown;
}

void OpenDay::SetShown(int arrow, bool shown) {
  record_.HittingShow[arrow] = shown;
  // Shown or hidden, an unmodified day is not written: nothing is left unkept.
  if (isModified()) Tell(Change::Edited);
}
