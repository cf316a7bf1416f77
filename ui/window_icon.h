#pragma once

#include <QIcon>

// The program's icon: the target of the hit-position page, with fewer and bolder rings so
// that it reads at 16 pixels too, drawn at whatever size is asked for. kazenoki.svg beside
// this file is the same drawing for the desktop's menu.
QIcon TargetIcon();
