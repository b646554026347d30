/*
 * Formats the local user's stored income rate and coin balance into two optional labels, leaving
 * both untouched while no user is loaded.
 */
#include "economy/IncomeInfo.h"

#include "core/LargeNumber.h"
#include "core/RuntimeDB.h"
#include "platform/ui/Text.h"

void IncomeInfo::Update()
{
    if (!RuntimeDB::localUser) return;
    const User& user = *RuntimeDB::localUser;
    if (UserIncomeText) UserIncomeText->text = LargeNumber::ToString(user.userProgress.Income.coinsPerSecond);
    if (UserCoinsText) UserCoinsText->text = LargeNumber::ToString(user.currency.Coins.Value());
}
