#pragma once
#include "platform/Component.h"
#include "platform/Event.h"
#include "platform/Ref.h"

class Text;

// Says why a spawn press did nothing when every board cell is taken, for a couple of seconds, with the
// failure sound; no coins are taken then.
class BoardFullNotice : public Component {
public:
    static constexpr const char* kTextKey = "spawn_board_full";
    static constexpr double kShowSeconds = 2.5;
    static constexpr float kFailureVolume = 0.5f;

    Ref<Text> text;

    bool IsShowing() const { return left_ > 0; }

protected:
    void Start() override;
    void Update() override;

private:
    void Show();

    Subscription full_;
    double left_ = 0;
};
