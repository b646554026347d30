/*
 * Tells RaycastController only of real changes, so an added cover is removed once, at destruction
 * at the latest.
 */
#include "board/BoardCover.h"

#include "board/RaycastController.h"

BoardCover::~BoardCover()
{
    Set(false);
}

void BoardCover::Set(bool covering)
{
    if (covering == covering_) return;
    covering_ = covering;
    if (covering)
        RaycastController::AddCover(this);
    else
        RaycastController::RemoveCover(this);
}
