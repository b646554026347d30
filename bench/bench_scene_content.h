/*
 * Fills a scene with one off-screen room's worth of objects, so that frame benchmarks carry a load
 * like the real game's. Everything hangs from one root object, placed 40 units along x for each
 * step of the room number, which keeps rooms apart. Blocks, cells with figures and closed panels
 * are built in nested loops, each child created with its parent passed in.
 */
#pragma once
#include "platform/Animator.h"
#include "platform/GameObject.h"
#include "platform/Physics.h"
#include "platform/SpriteRenderer.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

#include <string>

// Stand-in content of a room that is not on screen: its block backdrop, cells that can be hit, animated
// figures and its panels (closed). Sized like the main room, so three of them give the four rooms.
inline void BuildRoomContent(int room)
{
    auto& root = GameObject::Create("Room" + std::to_string(room));
    root.transform.localPosition = {40.f * static_cast<float>(room), 0, 0};
    auto& backdrop = GameObject::Create("Backdrop", &root);
    // Ten columns by eleven rows: block 37 lands at x 7, y 3.
    for (int i = 0; i < 110; ++i) {
        auto& block = GameObject::Create("Block", &backdrop);
        block.transform.localPosition = {static_cast<float>(i % 10), static_cast<float>(i / 10), 0};
        block.AddComponent<SpriteRenderer>().sprite = "block/stone";
    }
    auto clip = std::make_shared<AnimationClip>();
    clip->name = "Idle";
    clip->length = 1;
    clip->loop = true;
    clip->events.push_back({0.5f, "Step", nullptr});
    // The stretch is tiny, 1.01 high at t = 1, but it writes the transform at each sample.
    clip->sample = [](GameObject& o, float t) { o.transform.localScale = {1, 1.f + t * 0.01f, 1}; };
    for (int i = 0; i < 40; ++i) {
        auto& cell = GameObject::Create("Cell", &root);
        // Eight cells to a row, going down from y -2: cell 39 lands at x 7, y -6.
        cell.transform.localPosition = {static_cast<float>(i % 8), -2.f - static_cast<float>(i / 8), 0};
        cell.AddComponent<BoxCollider>();
        cell.AddComponent<SpriteRenderer>().sprite = "cell";
        auto& figure = GameObject::Create("Figure", &cell);
        figure.AddComponent<SpriteRenderer>().sprite = "figure";
        auto& animator = figure.AddComponent<Animator>();
        animator.AddClip(*clip);
        animator.Play("Idle");
    }
    for (int p = 0; p < 7; ++p) {
        auto& panel = GameObject::Create("Panel", &root);
        panel.AddComponent<Canvas>();
        panel.AddComponent<RectTransform>().SetStretch();
        for (int i = 0; i < 30; ++i) {
            auto& line = GameObject::Create("Line", &panel);
            line.AddComponent<RectTransform>().SetBox({0.5f, 0.5f}, {200, 30});
            line.AddComponent<Text>().text = "line";
        }
        // Switched off once its lines are in, so the seven panels leave 210 labels present but
        // inactive.
        panel.SetActive(false);
    }
}
