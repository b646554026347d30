/*
 * Chooses at start, from the screen's shape, which side the canvas matches; physical size only
 * breaks a tie.
 */
#include "ui/CanvasMatchController.h"

#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/ui/Canvas.h"

#include <cmath>

// Pythagoras on the sides in inches: 1290 x 2796 at 460 dpi is 2.80 by 6.08, so 6.69. A density of
// 0 or less gives 0 inches, which is never a tablet.
float CanvasMatchController::DiagonalInches(int width, int height, float dpi)
{
    if (dpi <= 0) return 0;
    const double w = width / static_cast<double>(dpi);
    const double h = height / static_cast<double>(dpi);
    return static_cast<float>(std::sqrt(w * w + h * h));
}

// For 1536 x 2048 the products are 1,474,560 and 1,105,920, so height is matched. Equal products
// give 0.
float CanvasMatchController::MatchFor(int width, int height)
{
    // Compared as width x 960 against height x 540, so the reference shape itself is exact.
    return static_cast<long long>(width) * 960 > static_cast<long long>(height) * 540 ? 1.0f : 0.0f;
}

void CanvasMatchController::Awake()
{
    if (!scaler) scaler = GetComponent<Canvas>();
    if (!scaler) GameObject::Destroy(this);
}

void CanvasMatchController::Start()
{
    const ScreenInfo screen = Engine::Current().screen();
    isTabletMode = IsTabletMode(screen.width, screen.height, screen.dpi);
    SetCanvasMatch(isTabletMode);
}

void CanvasMatchController::SetCanvasMatch(bool tablet)
{
    isTabletMode = tablet;
    const ScreenInfo screen = Engine::Current().screen();
    // 1080 x 1920 gives 1,036,800 on both sides, so the tablet flag decides.
    const bool sameShape = static_cast<long long>(screen.width) * 960 == static_cast<long long>(screen.height) * 540;
    matchWidthOrHeight = sameShape ? (tablet ? 1.0f : 0.0f) : MatchFor(screen.width, screen.height);
}
