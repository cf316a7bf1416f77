#pragma once

#include <QStringList>

// What the start-up tells of the rescue files that earlier runs left, so that a day kept
// away from its own file is seen also when the program was started from the menu, where
// nobody reads standard error; each is told of once.

// The rescue files made since the start-up last told of them; every one before that ever
// happened. Oldest first.
QStringList UntoldRescueFiles();
// Remembers that the rescue files made until now have been told of (the modification time
// of "rescues-told" in the state folder). Quietly nothing where it cannot be written: they
// are told of again at the next start.
void MarkRescueFilesTold();
