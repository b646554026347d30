#pragma once

class GameObject;
class IncomeInfo;

// "IncomeInfo": the coins held and the coins per second, a box at the top left of its parent.
class IncomeInfoTemplate {
public:
    static constexpr const char* kName = "IncomeInfo";

    static IncomeInfo& Build(GameObject& parent);
};
