/*
 * Prepares a player record and builds a small mining scene around it, so that a test can drive the
 * mining controllers frame by frame. A test makes a record with MiningPlayer and hands it to
 * Start, which publishes the record and the catalogues through statics, has Build create the scene
 * and then initialises both sets of cells. The accessors read that global record or the pointers
 * Build has filled in, so they work after Start and not before. Statics are cleared on both sides
 * of a test, because they would otherwise carry one test's state into the next.
 */
#pragma once
#include "board/CellController.h"
#include "board/GameManager.h"
#include "board/MobCellsController.h"
#include "board/MobController.h"
#include "board/MobsDatabase.h"
#include "board/MobsPoolController.h"
#include "board/RaycastController.h"
#include "board/UserProgressDatabase.h"
#include "core/GameLogger.h"
#include "core/RuntimeDB.h"
#include "core/UserJson.h"
#include "core/records/Upgrade.h"
#include "economy/DisplayIncome.h"
#include "platform/Animator.h"
#include "platform/GameObject.h"
#include "platform/ScopedStatic.h"
#include "platform/SpriteRenderer.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Text.h"
#include "rooms/mining/ChangeResourceController.h"
#include "rooms/mining/DisplayResourcesCount.h"
#include "rooms/mining/MinePortalController.h"
#include "rooms/mining/MiningCellController.h"
#include "rooms/mining/MiningCellsController.h"
#include "rooms/mining/ResourceButton.h"
#include "rooms/mining/ResourcesDB.h"
#include "rooms/mining/ResourcesDisplayInfo.h"
#include "scenes/templates/CellTemplate.h"
#include "scenes/templates/MobModelTemplate.h"
#include "support/TestAssets.h"
#include "support/TestGame.h"
#include "ui/AudioController.h"
#include "ui/MainCameraController.h"
#include "ui/NoCurrencyController.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

// A player past the tutorial at the given level, with the given mining cells ("" for an empty cell) all
// set to mine `resource`, and every resource unlocked.
inline User MiningPlayer(std::vector<std::string> mobs, ResourceType resource = ResourceType::Coal, int level = 3)
{
    // The default record already lists its resources, so the loop below unlocks existing entries
    // and adds none. Experience follows the level: the default level 3 gives 300.
    User user;
    user.userProgress.TutorialProgress.mainTutorialComplete = true;
    user.userProgress.TutorialProgress.newTutorialComplete = true;
    user.userProgress.Level.userLevel = level;
    user.userProgress.Level.userExperience = 100.0 * level;
    for (Resource& entry : user.userProgress.MiningInfo.Resources) entry.isUnlocked = true;
    for (size_t i = 0; i < mobs.size(); ++i) {
        // The position in the list becomes the cell's index, so {"", "X"} leaves cell 0 empty and
        // puts X in cell 1. The reference from emplace_back is used within this pass alone, as the
        // next one may reallocate the vector.
        MiningCell& cell = user.userProgress.MiningCells.emplace_back(static_cast<int>(i));
        cell.Mob = MobReference(mobs[i]);
        cell.resourceType = resource;
    }
    return user;
}

// The mining room on the headless clock with the real catalogues of data/: four mining cell slots (each with
// a placeholder), two board cells and a sell cell for mobs to leave by, the resource panel with both counter
// strips, and the not-enough-funds pop-up. No game manager: the test starts the room itself.
class MiningTest : public ::testing::Test {
protected:
    // The room gets this many slots however many names MiningPlayer was given, so valid indexes
    // for MiningCell and Miner run from 0 to 3.
    static constexpr int kSlots = 4;
    static constexpr int kLabelsPerCounter = 2;

    MiningTest()
    {
        // The members are initialised before this body runs, so the TestGame already exists when
        // the statics are reset here.
        ResetStatics();
        GameLogger::enableLogging = true;
        // The catalogues are only loaded into members at this point. Start installs them, which
        // leaves a test free to alter them in between.
        const auto data = TestAssets();
        mobs = MobsDatabase::LoadFromFile((data / "mobs.json").string());
        resources = ResourcesDB::LoadFromFile((data / "resources.json").string());
        levels = UserProgressDatabase::LoadFromFile((data / "user_progress.json").string());
    }
    ~MiningTest() override
    {
        // The game goes first, so that its objects are torn down while the statics they may still
        // look up are in place. The raw scene pointers below must not be used after this.
        game.reset();
        ResetStatics();
    }

    static void ResetStatics() { ScopedStatics::ResetAll(); }

    // Installs the record and the catalogues, builds the room and its cells, and runs one frame.
    void Start(User user, std::vector<std::string> board = {})
    {
        // Board mobs have to enter the record before it is moved into RuntimeDB on the next
        // statement, since `user` is left moved-from after that. Later reads and changes go
        // through user() or progress().
        for (size_t i = 0; i < board.size(); ++i)
            user.userProgress.MobCells.emplace_back(static_cast<int>(i)).Mob = MobReference(board[i]);
        RuntimeDB::localUser = std::make_unique<User>(std::move(user));
        RuntimeDB::savingAllowed = true;
        MobsDatabase::SetInstance(mobs);
        ResourcesDB::SetInstance(resources);
        UserProgressDatabase::SetInstance(levels);
        // The number of board slots follows the names passed in: two names, empty or not, give two
        // slots, and the default gives none. The count is copied into the lambda, so the scene
        // builder does not depend on `board` itself.
        g().LoadScene(1, [this, slots = board.size()] { Build(slots); });
        // Build has to have run by the end of this step, because the next two lines dereference
        // the room and boardCells pointers that it sets.
        g().Step(2);
        room->InitializeCells();
        boardCells->InitializeCells();
        // One more step lets the freshly initialised cells go through an update before the test
        // looks at them.
        g().Step();
    }

    TestGame& g() { return *game; }
    static User& user() { return *RuntimeDB::localUser; }
    static UserProgress& progress() { return RuntimeDB::localUser->userProgress; }
    // Dereferences the lookup unchecked, so the type must be one the player's mining currency has
    // an entry for.
    static double Held(ResourceType type) { return user().miningCurrency.GetUserResource(type)->Value(); }

    CellController& MiningCell(int index) const { return *room->CellByIndex(index); }
    // The miner sits on the same object as the cell, as MiningCellTemplate builds it, so it is
    // found from the cell without a search of the scene.
    MiningCellController& Miner(int index) const { return *MiningCell(index).GetComponent<MiningCellController>(); }
    CellController& BoardCell(int index) const { return *boardCells->CellByIndex(index); }
    // Searches the panel's list in order, skipping null entries. A missing type throws instead of
    // returning null, so the test fails with an exception at the lookup and not later on a bad
    // pointer.
    ResourceButton& Entry(ResourceType type) const
    {
        for (const auto& entry : panel->resourceButtons)
            if (entry && entry->type == type) return *entry;
        throw std::invalid_argument("no entry");
    }
    int Played(SoundType type) const { return game->Played(type); }
    std::string Stored() const { return game->StoredRecord(); }

    std::shared_ptr<MobsDatabase> mobs;
    std::shared_ptr<ResourcesDB> resources;
    std::shared_ptr<UserProgressDatabase> levels;
    std::unique_ptr<TestGame> game = std::make_unique<TestGame>();

    // Non-owning pointers into the scene, null until Build has run. The objects belong to the
    // game.
    MiningCellsController* room = nullptr;
    MobCellsController* boardCells = nullptr;
    CellController* sell = nullptr;
    ChangeResourceController* panel = nullptr;
    NoCurrencyController* popup = nullptr;
    std::vector<Ref<GameObject>> placeholders; // empty once destroyed

private:
    // Makes a named child of `parent` with one component of type T and returns that component. The
    // child object is reached through its gameObject().
    template <class T> static T& Part(GameObject& parent, const std::string& name)
    {
        return GameObject::Create(name, &parent).AddComponent<T>();
    }

    // Builds one mining cell in the given slot. The cell is switched on as the last step, so that
    // whatever its components do on becoming active finds the fields already set.
    static MiningCellController& MiningCellTemplate(GameObject& slot)
    {
        CellTemplate::Look look;
        look.type = CellController::Type::Mining;
        look.name = "MiningCell";
        CellController& cell = CellTemplate::Create(slot, look);
        GameObject& object = cell.gameObject();
        auto& miner = object.AddComponent<MiningCellController>();
        miner.ResourceObj = &Part<SpriteRenderer>(object, "ResourceObj");
        miner.ResourceImage = &Part<Image>(object, "ResourceImage");
        miner.ResourcePerSecondText = &Part<Text>(object, "ResourcePerSecondText");
        // The slot's place among its siblings goes into the name, so the button in the third slot
        // is "ChangeResourceButton:2" and can be told apart from the others.
        miner.ChangeResourceButton =
            &Part<Button>(object, "ChangeResourceButton:" + std::to_string(slot.SiblingIndex()));
        miner.CollectAnimator = &object.AddComponent<Animator>();
        auto& portal = Part<MinePortalController>(object, "PortalController");
        portal.Portal = &GameObject::Create("Portal", &portal.gameObject());
        portal.Mesh = &portal.Portal->AddComponent<SpriteRenderer>();
        // Both particle systems are children of the Portal object and not of the controller, so
        // they are switched on and off along with the portal.
        portal.Particles = {&Part<ParticleSystem>(*portal.Portal, "Sparks"),
                            &Part<ParticleSystem>(*portal.Portal, "Dust")};
        miner.PortalController = &portal;
        object.SetActive(true);
        return miner;
    }

    // Builds one entry of the resource panel. Build passes this function to the panel as its
    // button template.
    static ResourceButton& EntryTemplate(GameObject& container)
    {
        auto& entry = Part<ResourceButton>(container, "ResourceButton");
        GameObject& object = entry.gameObject();
        entry.resourceImage = &Part<Image>(object, "Icon");
        entry.selectButton = &Part<Button>(object, "Select");
        entry.unlockButton = &Part<Button>(object, "Unlock");
        // The parent of the unlock button is the entry itself, so the price is a sibling of the
        // button. Hiding the button's object does not hide the price with it.
        entry.UnlockPriceText = &Part<Text>(*entry.unlockButton->gameObject().parent(), "Price");
        entry.CoinsImage = &Part<Image>(object, "Coins");
        entry.GemsImage = &Part<Image>(object, "Gems");
        return entry;
    }

    // Builds one counter strip, with a counter for each resource value from 1 to DiamondDust;
    // value 0 is left out. It is called while the panel is still off, so switching the strip on at
    // the end does not show it until the panel is activated too.
    static ResourcesDisplayInfo& Strip(GameObject& parent, const std::string& name)
    {
        GameObject& object = GameObject::Create(name, &parent);
        object.SetActive(false);
        auto& strip = object.AddComponent<ResourcesDisplayInfo>();
        strip.InfoContainer = &GameObject::Create("Counters", &object);
        for (int r = 1; r <= static_cast<int>(ResourceType::DiamondDust); ++r) {
            auto type = static_cast<ResourceType>(r);
            auto& counter = Part<DisplayResourcesCount>(*strip.InfoContainer, "Counter:" + std::to_string(r));
            counter.resourceType = type;
            counter.CountText = &Part<Text>(counter.gameObject(), "Count");
            counter.Image = &Part<Image>(counter.gameObject(), "Icon");
            counter.DisplayIncomesContainer = &GameObject::Create("Labels", &counter.gameObject());
            for (int i = 0; i < kLabelsPerCounter; ++i) {
                GameObject& labelObject =
                    GameObject::Create("Label:" + std::to_string(i), &*counter.DisplayIncomesContainer);
                // The CanvasGroup is added before DisplayIncome, so it is already on the object
                // when that component arrives.
                labelObject.AddComponent<CanvasGroup>();
                auto& label = labelObject.AddComponent<DisplayIncome>();
                label.incomeText = &Part<Text>(labelObject, "Text");
                label.resourceImage = &Part<Image>(labelObject, "Icon");
            }
        }
        object.SetActive(true);
        return strip;
    }

    // Creates the whole scene. Each controller's object is switched off before the component is
    // added and switched on once its fields are set; a new field should be assigned before that
    // last SetActive call.
    void Build(size_t boardSlots)
    {
        auto& audioObject = GameObject::Create("AudioController");
        audioObject.SetActive(false);
        auto& audio = audioObject.AddComponent<AudioController>();
        // Gives each sound type up to and including getDamage a clip under its own id, except
        // none. A type added after getDamage would need this bound moved.
        for (int i = 0; i <= static_cast<int>(SoundType::getDamage); ++i) {
            auto type = static_cast<SoundType>(i);
            if (type != SoundType::none) audio.soundsDatabase.Clips.push_back({SoundsDatabase::ClipId(type), type});
        }
        audioObject.SetActive(true);

        GameObject& poolObject = GameObject::Create("MobsPool");
        poolObject.SetActive(false);
        auto& pool = poolObject.AddComponent<MobsPoolController>();
        pool.Container = &poolObject;
        pool.mobTemplate = [](GameObject& parent) -> MobController& { return MobModelTemplate::Build(parent); };
        poolObject.SetActive(true);

        GameObject& roomObject = GameObject::Create("MiningCellsController");
        roomObject.SetActive(false);
        room = &roomObject.AddComponent<MiningCellsController>();
        room->CellsContainer = &GameObject::Create("Slots", &roomObject);
        for (int i = 0; i < kSlots; ++i) {
            GameObject& slot = GameObject::Create("Slot:" + std::to_string(i), &*room->CellsContainer);
            // Slots stand two units apart along x, at 0, 2, 4 and 6, so the cells have distinct
            // positions.
            slot.transform.localPosition = {2.f * i, 0, 0};
            placeholders.emplace_back(&GameObject::Create("Placeholder", &slot));
        }
        // The template returns the CellController, though MiningCellTemplate hands back the miner:
        // both are on one object, and the cells controller works with the former.
        room->Cell_pf = [](GameObject& slot) -> CellController& {
            return *MiningCellTemplate(slot).GetComponent<CellController>();
        };
        roomObject.SetActive(true);

        GameObject& boardObject = GameObject::Create("MobCellsController");
        boardObject.SetActive(false);
        boardCells = &boardObject.AddComponent<MobCellsController>();
        boardCells->CellsContainer = &GameObject::Create("Slots", &boardObject);
        for (size_t i = 0; i < boardSlots; ++i)
            GameObject::Create("Slot:" + std::to_string(i), &*boardCells->CellsContainer);
        boardCells->Cell_pf = [](GameObject& slot) -> CellController& {
            CellTemplate::Look look;
            look.name = "MobCell";
            return CellTemplate::Build(slot, look);
        };
        boardObject.SetActive(true);

        // The sell cell has a slot of its own outside both containers, so it is reached through
        // `sell` and not by a cell index.
        CellTemplate::Look sellLook;
        sellLook.type = CellController::Type::Sell;
        sellLook.name = "Sell";
        sell = &CellTemplate::Build(GameObject::Create("SellSlot"), sellLook);

        GameObject& panelObject = GameObject::Create("ChangeResourcePanel");
        panelObject.SetActive(false);
        panelObject.AddComponent<Canvas>();
        panel = &panelObject.AddComponent<ChangeResourceController>();
        panel->ButtonsContainer = &GameObject::Create("Buttons", &panelObject);
        panel->ResourceButton_pf = &EntryTemplate;
        // The two strips are built alike and differ in name alone, so a test can compare them
        // counter by counter.
        panel->resourcesDisplayInfoSmall = &Strip(panelObject, "SmallStrip");
        panel->resourcesDisplayInfoBig = &Strip(panelObject, "BigStrip");
        panelObject.SetActive(true);

        GameObject& popupObject = GameObject::Create("NoCurrencyPopup");
        popupObject.SetActive(false);
        popupObject.AddComponent<Canvas>();
        popup = &popupObject.AddComponent<NoCurrencyController>();
        popup->currencyImage = &Part<Image>(popupObject, "CurrencyImage");
        popup->description = &Part<Text>(popupObject, "Description");
        popup->coinsSprite = "coin";
        popup->gemsSprite = "gem";
        popupObject.SetActive(true);
    }
};
