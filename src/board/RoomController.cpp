/*
 * Captures the room's local position in Awake, so that MoveToEndPos can later undo
 * MoveToRandomPos.
 */
#include "board/RoomController.h"

#include "platform/GameObject.h"

void RoomController::Awake()
{
    EndPos = transform().localPosition;
}

void RoomController::MoveToEndPos()
{
    transform().localPosition = EndPos;
}

void RoomController::MoveToRandomPos()
{
    transform().localPosition = RandomPos;
}
