// SPDX-License-Identifier: MIT
#pragma once

#include "qt/GameApp.h"

namespace nibble {

// The application built as the game builds it, under the test's locale.
GameApp& LanguageTestApp();

}  // namespace nibble
