#pragma once

// Something that can lie over the board: an open panel, a tutorial step, a control's or an animation's
// hold. The board takes drags exactly when no cover is set (RaycastController::IsRaycastEnabled). A cover
// lifts itself when its owner goes, so a panel destroyed while open cannot leave the board dead.
class BoardCover {
public:
    BoardCover() = default;
    BoardCover(const BoardCover&) = delete;
    BoardCover& operator=(const BoardCover&) = delete;
    ~BoardCover();

    void Set(bool covering);
    bool IsSet() const { return covering_; }

private:
    bool covering_ = false;
};
