/*
 * Lays the group out at once and again from a timed task. The group is looked up anew for each
 * pass, so no pointer is kept across a wait.
 */
#include "ui/LayoutRebuild.h"

#include "platform/GameObject.h"
#include "ui/LayoutGroup.h"

LayoutGroup* LayoutRebuild::Group() const
{
    return GetComponent<LayoutGroup>();
}

void LayoutRebuild::Start()
{
    if (RebuildOnStart) Rebuild();
}

void LayoutRebuild::OnEnable()
{
    if (RebuildOnEnable) Rebuild();
}

void LayoutRebuild::Rebuild()
{
    LayoutGroup* group = Group();
    if (!group) return;
    group->MarkLayoutDirty();
    group->CalculateLayout();
    StartTask(LaterPasses());
}

Task LayoutRebuild::LaterPasses()
{
    co_await WaitRealtime(kSecondPass);
    if (LayoutGroup* group = Group()) group->CalculateLayout();
    // The waits add up: 0.05 s, then 0.1 - 0.05 = 0.05 s more.
    co_await WaitRealtime(kThirdPass - kSecondPass);
    if (LayoutGroup* group = Group()) group->CalculateLayout();
}

void ForceLayoutRebuild::Update()
{
    if (!updateLayout) return;
    if (auto* group = GetComponent<LayoutGroup>()) group->CalculateLayout();
    // Cleared even when no group was found, so a request does not linger.
    updateLayout = false;
}
