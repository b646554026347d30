/*
 * Builds a bottom row button that keeps the same distance from whichever side edge it is given.
 */
#include "scenes/templates/MenuButtonTemplate.h"

#include "platform/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "scenes/InterfaceLayout.h"
#include "scenes/art/SpriteIds.h"
#include "scenes/templates/UiElements.h"

Button& MenuButtonTemplate::Build(GameObject& controls, const char* name, End end, const char* icon,
                                  const char* labelKey)
{
    using L = InterfaceLayout;
    const bool left = end == End::Left;
    // The box is placed by its centre, so half its width is added to the margin. The right end
    // uses the same inset with the sign turned.
    const float inset = L::kEdgeMargin + L::kMenuButtonSize.x / 2;
    GameObject& object = UiElements::Box(name, controls, {left ? 0.0f : 1.0f, 1}, L::kMenuButtonSize,
                                         {left ? inset : -inset, -L::kBottomRowLift});
    // Its own label stays empty, since the picture and name are added separately below.
    Button& button = UiElements::AddButton(object, SpriteIds::kButtonBlue, "", 0);
    UiElements::Icon("Icon", object, icon, {0.5f, 0}, {52, 52}, {0, 40});
    Text& label = UiElements::Label("Label", object, labelKey, 18, {0.5f, 1}, {L::kMenuButtonSize.x - 14, 24}, {0, -20},
                                    TextAnchor::MiddleCenter);
    label.bold = true;
    return button;
}
