#pragma once
// A headless game frame with a canvas holding the dialogue box, driven at 20 frames a
// second. The box's sound and music hooks write what they were asked into `calls`.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/platform/app.hpp"
#include "engine/scene/ref.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/canvas_group.hpp"
#include "engine/ui/event_system.hpp"
#include "engine/ui/text.hpp"
#include "engine/ui/ui_factory.hpp"
#include "game/progression/text_box_builder.hpp"
#include "game/progression/text_box_man.hpp"

namespace halcyra_test {

class TextBoxFixture : public ::testing::Test {
protected:
    static constexpr float kFrame = 0.05f;

    void SetUp() override {
        engine::AppOptions o;
        o.headless = true;
        o.assetsDir = HALCYRA_ASSETS_DIR;
        app = std::make_unique<engine::App>(o);
        ASSERT_TRUE(app->Init());
        app->RegisterScene(0, "Dialogue", [this](engine::Scene& s) {
            events = &engine::UiFactory::CreateEventSystem(s);
            engine::Canvas& canvas = engine::UiFactory::CreateCanvas(s, "UI");
            box = &game::BuildTextBox(canvas.gameObject());
            Extend(s, canvas);
        });
        app->LoadScene(0);
        ASSERT_TRUE(box);
        box->sounds.startSound = [this] { calls.push_back("start"); };
        box->sounds.nextSound = [this] { calls.push_back("next"); };
        box->sounds.playVoice = [this](const std::string& clip) {
            calls.push_back("voice " + clip);
        };
        box->sounds.stopVoice = [this] { calls.push_back("stop voice"); };
        box->setMusicVol = [this](float v) {
            calls.push_back("music " + std::to_string(v).substr(0, 3));
        };
        Frames(1);  // so the frame time reads as one frame
    }

    // More of the scene, for fixtures that need it.
    virtual void Extend(engine::Scene&, engine::Canvas&) {}

    void Frames(int n) {
        for (int i = 0; i < n; ++i) app->Frame(kFrame);
    }
    int FramesFor(float seconds) const { return static_cast<int>(seconds / kFrame + 0.5f); }
    void Seconds(float seconds) { Frames(FramesFor(seconds)); }

    std::string Shown() const { return box->mainText->text; }
    float Alpha() const { return box->TextboxCanvasGroup->Alpha(); }

    // Taps until the box has closed and is free again; at most `limit` frames.
    void FinishSpeech(int limit = 400) {
        for (int i = 0; i < limit && box->speechInProgress; ++i) {
            if (box->AcceptsTaps()) box->SetSpeechNext();
            Frames(1);
        }
    }

    static game::SpeechScptObj Speech(std::string name, std::vector<std::string> lines,
                                      game::Speaker speaker = game::Speaker::Core) {
        game::SpeechScptObj s;
        s.name = std::move(name);
        s.type = game::SpeechType::Story;
        for (auto& l : lines)
            s.speechGroups.push_back(game::SpeechGroup{speaker, {}, std::move(l)});
        return s;
    }

    std::unique_ptr<engine::App> app;
    engine::EventSystem* events = nullptr;
    game::TextBoxMan* box = nullptr;
    std::vector<std::string> calls;
};

}  // namespace halcyra_test
