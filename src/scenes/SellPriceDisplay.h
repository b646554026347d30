#pragma once
#include "platform/Component.h"
#include "platform/Event.h"
#include "platform/Ref.h"

class InputController;
class Text;
class WorldAnchor;

// Beside the sell cell: while a mob is held, what selling it would fetch ("+N"); after a sale, "+N"
// rises from the cell and fades (fades in place with reduced motion).
class SellPriceDisplay : public Component {
public:
    static constexpr double kSoldSeconds = 1.2;
    static constexpr float kRisePixels = 48;

    Ref<InputController> input;
    Ref<Text> priceText;
    Ref<Text> soldText;
    Ref<WorldAnchor> soldAnchor;

protected:
    void Start() override;
    void Update() override;

private:
    void ShowSale(double price);

    Subscription sold_;
    float soldRestingY_ = 0;
    double soldLeft_ = 0;
};
