/*
 * Drives a whole game from a test: the engine runs on the headless backend, input enters as
 * pointer presses at screen points, and simulated time moves when frames are stepped. Results are
 * read back from the recording devices, the log and the preference store. The engine is handed
 * pointers to those members, so it is built after them and torn down before them.
 */
#include "support/TestGame.h"

#include "core/RuntimeDB.h"
#include "platform/Camera.h"
#include "platform/ui/RectTransform.h"
#include "ui/SoundsDatabase.h"

#include <stdexcept>

TestGame::TestGame() : log_(std::make_unique<LogCapture>())
{
    // A player who accepted the privacy notice: it would otherwise cover every test's interface. The
    // notice's own tests remove the key.
    prefs_.SetString(kPrivacyAcceptedKey, "TRUE");
    engine_ = std::make_unique<Engine>(backend_, EngineServices{&prefs_, &audio_, &haptics_});
}

TestGame::~TestGame()
{
    engine_.reset();
    log_.reset();
}

void TestGame::StepSeconds(double seconds)
{
    // The slack absorbs rounding in the summed frame times: without it, 0.5 s at 60 frames a
    // second could take 31 frames instead of 30.
    double end = engine_->time().time + seconds - 1e-9;
    while (engine_->time().time < end) Step();
}

Vec2 TestGame::ScreenPointOf(GameObject& object) const
{
    if (auto* rt = object.GetComponent<RectTransform>()) return rt->ScreenRect().Center();
    Camera* cam = Camera::main();
    if (!cam) throw std::logic_error("No camera to aim at " + object.name);
    Vec3 s = cam->WorldToScreenPoint(object.transform.position());
    return {s.x, s.y};
}

void TestGame::Click(const std::string& objectName)
{
    GameObject* o = Find(objectName);
    if (!o) throw std::invalid_argument("No object named " + objectName);
    Click(*o);
}

void TestGame::Click(GameObject& object)
{
    Vec2 p = ScreenPointOf(object);
    backend_.Press(p);
    backend_.Release(p);
    Step();
}

void TestGame::Drag(GameObject& from, GameObject& to)
{
    // Both points are taken before the press, so whatever the drag itself moves cannot shift its
    // target.
    Vec2 a = ScreenPointOf(from);
    Vec2 b = ScreenPointOf(to);
    backend_.Press(a);
    Step();
    backend_.Move(b);
    Step();
    backend_.Release(b);
    Step();
}

void TestGame::LoadScene(int index, std::function<void()> build)
{
    engine_->scenes().Register(index, "scene" + std::to_string(index), std::move(build));
    engine_->scenes().LoadScene(index);
}

int TestGame::Played(SoundType type) const
{
    int count = 0;
    for (const auto& played : audio_.played)
        if (played.id == SoundsDatabase::ClipId(type)) ++count;
    return count;
}

std::string TestGame::StoredRecord() const
{
    return prefs_.GetString(RuntimeDB::kUserKey).value_or("");
}
