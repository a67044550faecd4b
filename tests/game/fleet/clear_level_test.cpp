// Each control scheme, driven by scripted input the way a player would (turn toward the
// enemy nearest ship 0's line, keep firing), and the autopilot clear the first level of a
// new game in the real main scene.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "engine/audio/audio_system.hpp"
#include "engine/core/time.hpp"
#include "engine/input/input.hpp"
#include "engine/input/scripted_input.hpp"
#include "engine/physics/physics.hpp"
#include "engine/platform/app.hpp"
#include "engine/render/camera.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/ui_subsystem.hpp"
#include "game/enemies/enemy_base.hpp"
#include "game/fleet/control_man.hpp"
#include "game/fleet/joy_stick_man.hpp"
#include "game/fleet/ship_indevidual.hpp"
#include "game/fleet/ship_man.hpp"
#include "game/progression/enemies_man.hpp"
#include "game/progression/level_man.hpp"
#include "game/progression/save_file.hpp"
#include "game/progression/text_box_man.hpp"
#include "game/scene/scenes.hpp"

namespace game::testing {
namespace {

using engine::ScriptedInput;
using engine::Vec2;
using engine::Vec3;

// The values index the name table in PlayerName and number the save folders, so a new player needs
// its name added at the same position.
enum class Player { Keyboard, Point, Pads, Joystick, Autopilot, Idle };

struct PlayCase {
    Player player;
    bool clears;    // an idle fleet must not: the others clear it by shooting
    float seconds;  // far more than a level-0 fleet needs
};

// Plays one case through a headless app: SetUp makes an empty data folder, Open writes a save with
// the control scheme and loads the main scene, then the test calls Play before every frame of the
// level. Target and TurnToward decide what a player would want, and Keys, Pads and Joystick turn
// that into scripted input.
class ClearLevel : public ::testing::TestWithParam<PlayCase> {
protected:
    void SetUp() override {
        // The process id and the player keep cases that run at the same time out of each other's
        // saves.
        folder_ = std::filesystem::temp_directory_path() /
                  ("halcyra-clear-" + std::to_string(::getpid()) + "-" +
                   std::to_string(static_cast<int>(GetParam().player)));
        std::filesystem::remove_all(folder_);
        std::filesystem::create_directories(folder_);
        // Input state is static and outlives an app, so keys or touches held by an earlier case
        // are dropped here and again in TearDown.
        engine::Input::Reset();
    }
    void TearDown() override {
        // The app goes before the folder it uses as its data directory.
        app_.reset();
        engine::Input::Reset();
        std::filesystem::remove_all(folder_);
    }

    void Open(ControlSchemes scheme) {
        SaveData d = FreshSaveData(FreshGameSettings{}, engine::Time::Now());
        d.otherData.controlScheme = scheme;
        // The save has to be on disk before the app starts, for the scene to come up with the
        // wanted scheme.
        ASSERT_TRUE(SaveFile(folder_).Write(d));
        engine::AppOptions o;
        o.headless = true;
        o.dataDir = folder_.string();
        app_ = std::make_unique<engine::App>(o);
        ASSERT_TRUE(app_->Init());
        app_->AddSubsystem<engine::Physics>();
        app_->AddSubsystem<engine::AudioSystem>();
        engine::AddInterface(*app_);
        app_->RegisterScene(kMainScene, "Main", BuildMainScene);
        app_->LoadScene(kMainScene);
    }

    void Frame() { app_->Frame(1.0f / 60.0f); }

    // The living enemy nearest in angle to ship 0's line of fire.
    std::optional<Vec3> Target() const {
        const ShipIndevidual* ship = ShipMan::instance->fleet.front().Get();
        std::optional<Vec3> best;
        // Above the 180° an angle can reach, so the first enemy that qualifies is taken.
        float bestAngle = 1000.0f;
        for (const auto* list :
             {&EnemiesMan::instance->enemiesList, &EnemiesMan::instance->otherEnemiesList})
            for (const auto& e : *list) {
                // Entries can be null or already dead, and neither is worth aiming at.
                if (!e || !e->alive) continue;
                const Vec3 p = e->transform().Position();
                // Enemies more than 14 units from the origin are left until they come closer.
                if (glm::length(p) > 14.0f) continue;
                // The angle is taken to the enemy's position seen from the origin, not from the
                // ship.
                const float a = engine::Angle(ship->transform().Forward(), p);
                if (a < bestAngle) {
                    bestAngle = a;
                    best = p;
                }
            }
        return best;
    }

    // −1 to turn clockwise, +1 anticlockwise, 0 when the target is on ship 0's line.
    int TurnToward(Vec3 p) const {
        // The dot product is how far the target lies to the right of ship 0's line. At 0.5 the
        // answer is -1, at -0.5 it is +1, and within 0.3 either way it is 0, which keeps the turn
        // from flipping every frame near the line.
        const float d = glm::dot(p, ShipMan::instance->fleet.front()->transform().Right());
        return d > 0.3f ? -1 : d < -0.3f ? 1 : 0;
    }

    Vec2 Centre(const char* name) const {
        for (engine::RectTransform* r : app_->scene().FindObjectsOfType<engine::RectTransform>())
            if (r->gameObject().name == name) {
                // Corners 0 and 2 are opposite each other, so their average is the middle. A name
                // that is not found gives (0, 0).
                const auto c = r->GetWorldCorners();
                return Vec2{(c[0].x + c[2].x) / 2.0f, (c[0].y + c[2].y) / 2.0f};
            }
        return Vec2{0.0f};
    }

    // Sends a key event only when the wanted state differs from the held one, so a steady turn is
    // one long press. A turn of 0 releases both arrows.
    void Keys(int turn) {
        const bool left = turn > 0, right = turn < 0;
        if (left != heldLeft_)
            left ? ScriptedInput::PressKey(engine::KeyCode::LeftArrow)
                 : ScriptedInput::ReleaseKey(engine::KeyCode::LeftArrow);
        if (right != heldRight_)
            right ? ScriptedInput::PressKey(engine::KeyCode::RightArrow)
                  : ScriptedInput::ReleaseKey(engine::KeyCode::RightArrow);
        heldLeft_ = left;
        heldRight_ = right;
    }

    // One finger on the pad of the wanted turn (both while on target: fire, no turn).
    void Pads(int turn) {
        // Both tests include 0: going from +1 to 0 keeps finger 1 down and adds finger 2, and
        // going on to -1 lifts finger 1.
        const bool left = turn >= 0, right = turn <= 0;
        if (left != heldLeft_)
            left ? ScriptedInput::TouchBegin(1, Centre("PadLeft"))
                 : ScriptedInput::TouchEnd(1, Centre("PadLeft"));
        if (right != heldRight_)
            right ? ScriptedInput::TouchBegin(2, Centre("PadRight"))
                  : ScriptedInput::TouchEnd(2, Centre("PadRight"));
        heldLeft_ = left;
        heldRight_ = right;
    }

    void Joystick(Vec3 target) {
        auto* stick = app_->scene().FindObjectOfType<JoyStickMan>();
        if (!stick) return;
        const Vec3 n = glm::normalize(target);
        // The stick is pushed to its full radius in the target's direction from the origin.
        const Vec2 at = stick->Centre() + Vec2{n.x, n.y} * stick->radius;
        // The first call only puts the fingers down, one on the stick's centre and one on the fire
        // button; later calls drag the stick finger. Here heldLeft_ means that both fingers are
        // down, and they stay down.
        if (!heldLeft_) {
            ScriptedInput::TouchBegin(3, stick->Centre());
            ScriptedInput::TouchBegin(4, Centre("BtnFire"));
            heldLeft_ = true;
        } else {
            ScriptedInput::TouchMove(3, at);
        }
    }

    // Called once before each frame. Without a target the keyboard lets go of its arrows, while
    // the mouse, pads and stick stay as they were.
    void Play(Player player) {
        const std::optional<Vec3> target = Target();
        switch (player) {
            case Player::Keyboard:
                Keys(target ? TurnToward(*target) : 0);
                break;
            case Player::Point:
                if (target) {
                    const Vec3 s = engine::Camera::Main()->WorldToScreenPoint(*target);
                    ScriptedInput::MoveMouse(Vec2{s.x, s.y});
                }
                break;
            case Player::Pads:
                if (target) Pads(TurnToward(*target));
                break;
            case Player::Joystick:
                if (target) Joystick(*target);
                break;
            // Neither sends input: the autopilot steers from inside the game once autoFire is set,
            // and the idle fleet does nothing.
            case Player::Autopilot:
            case Player::Idle:
                break;
        }
    }

    std::filesystem::path folder_;
    std::unique_ptr<engine::App> app_;
    bool heldLeft_ = false, heldRight_ = false;
};

TEST_P(ClearLevel, ShootingClearsTheFirstLevel) {
    const Player player = GetParam().player;
    const float seconds = GetParam().seconds;
    // The autopilot and the idle fleet run under the keyboard scheme.
    const ControlSchemes scheme = player == Player::Point      ? ControlSchemes::Point
                                  : player == Player::Pads     ? ControlSchemes::Pads
                                  : player == Player::Joystick ? ControlSchemes::Joystick
                                                               : ControlSchemes::Keyboard;
    Open(scheme);
    for (int i = 0; i < 120; ++i) Frame();
    // The welcome back is read, then the next-level button pressed.
    for (int i = 0; i < 8 && TextBoxMan::instance->AcceptsTaps(); ++i) {
        TextBoxMan::instance->SetSpeechNext();
        // Frames between taps let the text box move on before it is asked again; the limit of 8
        // taps ends the loop even if it keeps accepting them.
        for (int k = 0; k < 40; ++k) Frame();
    }
    EnemiesMan::instance->BtnNextLeve();
    // Waits at most 300 frames, five seconds of game time, for the level to begin.
    for (int i = 0; i < 300 && !LevelMan::instance->InLevel(); ++i) Frame();
    ASSERT_TRUE(LevelMan::instance->InLevel());
    if (player == Player::Autopilot) ControlMan::instance->autoFire = true;
    // Fire is held down for the whole level; the pads and joystick fire through the touches made
    // in Play.
    if (player == Player::Keyboard) ScriptedInput::PressKey(engine::KeyCode::Space);
    if (player == Player::Point) ScriptedInput::PressMouse();

    const double start = engine::Time::time;
    const MegaInt money = LevelMan::instance->Money();
    // Clearing the level raises the level number, which ends the loop. The limit counts game time,
    // so a slow machine gets the same number of frames.
    while (LevelMan::instance->Level() == 0 && engine::Time::time - start < seconds) {
        Play(player);
        Frame();
    }
    const float gain = (LevelMan::instance->Money() - money).ToFloat();
    // The control case: with no shots the level must still be 0 and no money earned, which shows
    // that the other players' wins come from their shooting.
    if (!GetParam().clears) {
        EXPECT_EQ(LevelMan::instance->Level(), 0);
        EXPECT_EQ(gain, 0.0f);
        return;
    }
    EXPECT_EQ(LevelMan::instance->Level(), 1) << "not cleared in " << seconds << " s";
    EXPECT_TRUE(LevelMan::Alive);
    // Kills by fire pay half the enemy's health.
    EXPECT_GT(gain, 27.0f);
    std::printf("level 0 cleared in %.1f s of game time\n", engine::Time::time - start);
}

// Names each case in the test's full name, where only letters, digits and underscores are allowed
// and no two may be alike.
std::string PlayerName(const ::testing::TestParamInfo<PlayCase>& info) {
    static const char* const names[] = {"Keyboard", "Point",     "Pads",
                                        "Joystick", "Autopilot", "Idle"};
    return names[static_cast<int>(info.param.player)];
}

INSTANTIATE_TEST_SUITE_P(Schemes, ClearLevel,
                         ::testing::Values(PlayCase{Player::Keyboard, true, 90.0f},
                                           PlayCase{Player::Point, true, 90.0f},
                                           PlayCase{Player::Pads, true, 90.0f},
                                           PlayCase{Player::Joystick, true, 90.0f},
                                           PlayCase{Player::Autopilot, true, 90.0f},
                                           PlayCase{Player::Idle, false, 40.0f}),
                         PlayerName);

}  // namespace
}  // namespace game::testing
