#pragma once

class GameObject;
class MobController;

// The one mob model every board kind is shown on ("MobModel"):
//   MobModel              the cell's and the drag's (MobController, MobMovementController, Animator, MobMotion)
//     Motion              glides between cells, pops out of the pool, grows while dragged (MobMotion)
//       Shadow            on the ground under a lifted mob
//       Lift              raised while dragged
//         Body            the picture skinned per kind, posed by the clips (MobClips)
//           Particles     sparkles in the kind's colour
//           LeftHand, RightHand   a pickaxe and a sword each, hidden on the board
// The body is as big as a cell and stands a little above its centre, its head over the cell's top edge.
class MobModelTemplate {
public:
    static constexpr const char* kName = "MobModel";
    static constexpr const char* kBodyPath = "Motion/Lift/Body";
    static constexpr float kBodySize = 1.6f;
    static constexpr float kArtPixel = kBodySize / 32; // the pictures are 32 art pixels square
    static constexpr float kStandLift = 6 * kArtPixel;
    static constexpr int kBodySortingOrder = 10;

    static MobController& Build(GameObject& parent);
};
