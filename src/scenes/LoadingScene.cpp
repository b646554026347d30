/*
 * Builds two separate trees: a loader root with the services as its children, and a camera and
 * canvas for the loading screen. Settings are copied into the service components and the services
 * are then handed to the Loader, all while the root is inactive. Switching the root on is what
 * sets start-up going, through Loader::Awake.
 */
#include "scenes/LoadingScene.h"

#include "core/RuntimeDB.h"
#include "economy/NetworkTimeManager.h"
#include "platform/Camera.h"
#include "platform/GameObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "scenes/GameSceneSettings.h"
#include "scenes/Loader.h"
#include "scenes/LoadingSounds.h"
#include "scenes/SODatabasesInstanceService.h"
#include "services/AdsController.h"
#include "services/BackendService.h"
#include "services/CloudSaveController.h"
#include "services/CloudSaveManager.h"
#include "services/GamesService.h"
#include "services/GamesServicesConfiguration.h"
#include "services/ReviewController.h"

void LoadingScene::Build(const GameSceneSettings& settings)
{
    // Everything is wired while inactive, as a scene's references are set before anything wakes.
    GameObject& root = GameObject::Create(kLoaderName);
    root.SetActive(false);
    // Each service gets an object of its own under the root, so Loader's DontDestroyOnLoad on the
    // root carries them along.
    const auto child = [&root](const char* name) -> GameObject& { return GameObject::Create(name, &root); };

    auto& runtimeDB = child("RuntimeDB").AddComponent<RuntimeDB>();
    auto& databases = child("SODatabasesInstanceService").AddComponent<SODatabasesInstanceService>();
    databases.catalogueFolder = settings.catalogueFolder;
    auto& backend = child("BackendService").AddComponent<BackendService>();
    backend.sdk = settings.appBackend;
    auto& games = child("GamesService").AddComponent<GamesService>();
    games.sdk = settings.gamesServices;
    games.cloudSaveName = settings.cloudSaveName;
    games.dataSource = GamesServicesConfiguration::kDataSource;
    games.conflictStrategy = GamesServicesConfiguration::kConflictStrategy;
    auto& cloudManager = child("CloudSaveManager").AddComponent<CloudSaveManager>();
    cloudManager.deviceName = settings.deviceName;
    cloudManager.location = settings.cloudLocation;
    auto& cloudSave = child("CloudSaveController").AddComponent<CloudSaveController>();
    auto& ads = child("AdsController").AddComponent<AdsController>();
    ads.sdk = settings.ads;
    child("ReviewController").AddComponent<ReviewController>().sdk = settings.review;
    auto& networkTime = child("NetworkTimeManager").AddComponent<NetworkTimeManager>();
    networkTime.http = settings.http;
    networkTime.timeHost = settings.timeHost;

    auto& loader = root.AddComponent<Loader>();
    // The Loader skips the step of a service it has no reference to, so a service left out here
    // would not be initialised by it.
    loader.backendService = &backend;
    loader.databasesService = &databases;
    loader.adsController = &ads;
    loader.runtimeDB = &runtimeDB;
    loader.gamesService = &games;
    loader.cloudSaveController = &cloudSave;
    // Has to be set before the root is activated: Loader::Awake copies it into GameLogger once and
    // does not look again.
    loader.isLoggingEnabled = settings.isLoggingEnabled;
    loader.signInWaitSeconds = settings.signInWaitSeconds;
    // Made now, while the loading screen shows; it goes on into the main scene with the loader.
    LoadingSounds::Build(root, settings.catalogueFolder);
    // Wakes the components now that the references are in place; earlier, Loader could start on
    // services that have no sdk yet.
    root.SetActive(true);

    BuildScreen();
}

// The camera and canvas stay outside the loader's root, so they are not kept when the main scene
// replaces this one.
void LoadingScene::BuildScreen()
{
    auto& camera = GameObject::Create("LoadingCamera");
    camera.transform.localPosition = {0, 0, -10};
    camera.AddComponent<Camera>().background = Color::Rgb(40, 44, 60);

    auto& canvas = GameObject::Create(kScreenName);
    canvas.AddComponent<Canvas>().useSafeArea = true;
    canvas.AddComponent<RectTransform>().SetStretch();
    auto& title = GameObject::Create("LoadingTitle", &canvas);
    title.AddComponent<RectTransform>().SetBox({0.5f, 0.5f}, {500, 90});
    auto& text = title.AddComponent<Text>();
    text.text = "Block Merge";
    text.fontSize = 56;
    text.bold = true;
    text.outline = true;
    text.color = Color::White();
}
