#pragma once
#include "scenes/InterfaceLayer.h"

class GameObject;
class PrivacyPolicyController;

// The privacy notice "PrivacyPolicy" on the privacy layer, above everything: a dimmed screen that takes
// every press, and a window with the notice and two buttons, "learnMoreBtn:PrivacyPolicy" and
// "acceptBtn:PrivacyPolicy". The Android and iOS variants ("PrivacyPolicyAndroid", "PrivacyPolicyIOS")
// hold the same text; the controller shows the first. Built with its canvas off; the controller switches
// it on when the notice is due.
class PrivacyPolicyTemplate {
public:
    static constexpr const char* kName = "PrivacyPolicy";

    static PrivacyPolicyController* Build(GameObject* parent, InterfaceLayer layer = InterfaceLayer::Privacy);
};
