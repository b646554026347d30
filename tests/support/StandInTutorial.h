#pragma once
#include "platform/GameObject.h"
#include "tutorial/TutorialManager.h"

// A tutorial that exists without running any step: for the notifiers, which only ask whether one exists.
// Its object stays inactive, so it never starts (a real one without panels would remove itself).
inline TutorialManager& StandInTutorial()
{
    GameObject& object = GameObject::Create("StandInTutorial");
    object.SetActive(false);
    auto& tutorial = object.AddComponent<TutorialManager>();
    TutorialManager::Instance = &tutorial;
    return tutorial;
}
