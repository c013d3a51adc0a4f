#pragma once

#include "control.h"

#include <QFont>

// The window's fonts were chosen for another desktop; each maps to the nearest face that
// fontconfig offers, at the same pixel height.
QFont ToQFont(const form::TFont& font);
