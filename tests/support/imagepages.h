#pragma once

#include "board/imageboard.h"
#include "tests/support/pages.h"

namespace guscino::test {

// A page's boards as the windows keep them, in QImages, with fake controls.
using ImagePageControls = BoardsAndControls<ImageBoard>;

} // namespace guscino::test
