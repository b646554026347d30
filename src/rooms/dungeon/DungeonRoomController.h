#pragma once
#include "core/Enums.h"
#include "economy/RewardedAdvertLimit.h"
#include "platform/Component.h"
#include "platform/Event.h"
#include "platform/Ref.h"
#include "platform/ScopedStatic.h"

#include <functional>
#include <vector>

class Animator;
class Button;
class DungeonProgressBarController;
class FightMobController;
class GameObject;
class MobSO;
class Text;

// The dungeon: one boss, the next kind of the catalogue after the last one beaten. The mobs on the
// fighting cells strike it, the player taps for a fraction of a second's worth of the room's damage,
// and a beaten boss becomes the spawn kind while the kind after it takes its place. After the
// catalogue's last kind the same boss comes back ever stronger, and each win pays gems.
class DungeonRoomController : public Component {
public:
    using BossTemplate = std::function<FightMobController&(GameObject& parent)>;

    static constexpr const char* kUnknownBossWarning = "DungeonProgress: boss ";

    static inline SceneScoped<Ref<DungeonRoomController>> Instance;
    static inline SceneScoped<Event<>> updateDungeonUI;
    static inline SceneScoped<Event<>> checkMobHealth;
    // Once a beaten boss has been replaced.
    static inline SceneScoped<Event<>> onMobDefeat;
    // The family and tier of every beaten boss.
    static inline SceneScoped<Event<MobType, MobTier>> onMobTypeDefeat;
    // The family of a chapter that opens.
    static inline SceneScoped<Event<MobType>> onChapterOpened;
    // A tap on the damage button struck the boss, with the health it has left.
    static inline SceneScoped<Event<double>> onTapDamage;
    // The boss was beaten, before its kind is given to the player.
    static inline SceneScoped<Event<>> onBossBeaten;
    // A divide-health potion was used on the boss.
    static inline SceneScoped<Event<>> onDivideHealthPotionUsed;

    Ref<GameObject> mobToFightContainer;
    Ref<Text> damagePerSecondText;
    Ref<FightMobController> fightMobController;
    Ref<GameObject> FightMob;
    // Points beside the boss; an attacking mob steps toward the nearest.
    std::vector<Ref<GameObject>> fightPositions;
    Ref<DungeonProgressBarController> progressBarController;
    // The boss view every kind is shown on (the shared mob model, larger).
    BossTemplate fightMobTemplate;
    Ref<Button> damageButton;
    // The least time between two counted taps.
    float clickDamageDelay = 0.5f;
    bool canDamageByClick = false;
    float canDamageByClickTimer = 0;
    Ref<Animator> containerAnimator;
    Ref<Button> useDivideHealthPotionButton;
    Ref<Button> useDivideHealthPotionByAdButton;
    Ref<Text> potionsCountText;
    // The advert button's wait ("4:59", or the tomorrow text once the day's cap is reached).
    Ref<Text> adWaitText;
    // The boss advert: a stretch of the team's damage, with a cooldown and a daily cap.
    RewardedAdvertLimit bossAdvert{"BossDamage", {300, 8}};
    double bossAdvertDamageSeconds = 300;
    // A tap deals this many seconds of the room's damage per second.
    double tapDamageSeconds = 0.5;
    // While the tutorial runs a tap strikes for at least this share of the boss's full health.
    double tutorialTapShare = 0.08;
    // After the catalogue's last kind: each return has this much more health than the one before, and
    // each win pays endlessGemsPerWin gems more than the one before.
    double endlessHealthGrowth = 1.5;
    double endlessGemsPerWin = 5;

    // The room's damage per second without potion boosts, stored in the record and returned. Offline
    // damage reads the stored figure, so a boost running at the moment never outlives its potion.
    double CalculateDamagePerSecond();
    // The stored figure with the boosts running now: what a tap deals and the room's text shows.
    double LiveDamagePerSecond() const;
    void UpdateUI();
    void DamageByClick();
    // What a tap deals now.
    double TapDamage() const;
    // Halves the boss's health.
    void DamageBossInstant();
    void DamageBossInstant(double damage);
    // One hit of a fighting cell: off the boss's health, the room's text refreshed while on screen.
    void DamageBossByHit(double damage);
    // The boss view's damage event (labels, the container's shake, the sound).
    void RaiseDamageTaken(double damage);
    void CheckMobHealth();
    void GetNextMob();
    void GiveUserNewMob();
    void SpawnFightMob();
    void UpdatePotionsPanel();
    int DivideHealthPotionsCount() const;
    // What the boss advert deals now: its stretch of the stored team damage.
    double BossAdvertDamage() const;
    // Shows the boss advert when its limits allow; its reward strikes the boss.
    void UseBossAdvert();
    void RefreshAdvertButton();
    // The health of the last kind after `wins` wins over it, and what the win after those pays.
    double EndlessHealth(double lastKindHealth, int wins) const;
    double EndlessGems(int wins) const;

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    // A record whose boss the catalogue lacks, or whose health is not a number or below 0, gets a boss
    // it can fight: the kind after the spawn kind, at full health.
    static void RepairBoss();
    void SubtractHealth(double damage);
    void UseDivideHealthPotion();
    void ShowChapter();

    double advertRefreshTimer_ = 0;
    Subscription updateUi_;
    Subscription checkHealth_;
    Subscription potionsChanged_;
    Subscription upgradeBought_;
};
