#pragma once
#include "platform/Component.h"
#include "platform/Ref.h"

#include <string>
#include <vector>

class DisplayIncome;

// Floats "+N" by the coin read-out whenever the coins grow between two frames: every payout, and any
// other gain (a sale, a reward). The gain goes to the first free indicator; with all of them busy it
// is not shown. Spending shows nothing, and a frame that both pays and spends shows only a net gain.
class CoinGainDisplay : public Component {
public:
    std::vector<Ref<DisplayIncome>> indicators;
    std::string sprite; // the coin beside each "+N"

protected:
    void Start() override;
    void Update() override;

private:
    double Coins() const;

    double lastCoins_ = 0;
};
