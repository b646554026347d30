/*
 * Switches the portal on in a given colour, and off again without touching the colours, which the
 * next Enable overwrites.
 */
#include "rooms/mining/MinePortalController.h"

#include "platform/GameObject.h"
#include "platform/SpriteRenderer.h"

void MinePortalController::Enable(Color color)
{
    if (Portal) Portal->SetActive(true);
    if (Mesh) Mesh->color = color;
    for (const auto& particles : Particles)
        if (particles) particles->startColor = color;
}

void MinePortalController::Disable()
{
    if (Portal) Portal->SetActive(false);
}
