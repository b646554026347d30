#pragma once
#include "platform/Component.h"
#include "platform/Event.h"
#include "platform/Ref.h"

#include <string>

class Button;
class Text;

// The demo's button: counts clicks on its label, in the device language. The count is what the
// runner's "dump" prints and what the pause save keeps. Signals the main scene ready when it starts.
class DemoClickCounter : public Component {
public:
    static constexpr const char* kSavedKey = "demo.clicks";

    DemoClickCounter(Button& button, Text& label);

    int clicks() const { return clicks_; }
    static std::string LabelFor(int clicks);

    void OnApplicationPause(bool paused) override;

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void Count();
    void ShowCount();

    Ref<Button> button_;
    Ref<Text> label_;
    Subscription clicked_;
    int clicks_ = 0;
};
