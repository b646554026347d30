// Must not compile: the board sits below the interface, so the interface's headers are out of its reach.
// The layer_include_refused test builds it as part of the board and expects the build to fail.
#include "board/GameManager.h"
#include "ui/AudioController.h"
