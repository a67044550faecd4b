/*
 * Builds a showcase scene: a turning planet with a world label, and over it two canvases of
 * controls that report what the player does. BuildUiDemo creates the status component first and
 * hands it to the builders whose controls report, which keep it as a Ref inside their event
 * handlers. Events thus flow from a control to its handler and on to DemoStatus::Report, which
 * rewrites one shared line. Small components animate the fader, bars and planet from Update. The
 * notice card's fader is passed on to the overlay, so that a button on another canvas can bring
 * the card back.
 */
#include "engine/ui/ui_demo.hpp"

#include <cmath>
#include <iterator>
#include <string>

#include "engine/core/time.hpp"
#include "engine/platform/app.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/gen/mesh_gen.hpp"
#include "engine/render/gen/planet_gen.hpp"
#include "engine/render/gen/texture_gen.hpp"
#include "engine/render/gradient.hpp"
#include "engine/render/light.hpp"
#include "engine/render/mesh_renderer.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/canvas_group.hpp"
#include "engine/ui/dropdown.hpp"
#include "engine/ui/event_system.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/slider.hpp"
#include "engine/ui/text.hpp"
#include "engine/ui/theme.hpp"
#include "engine/ui/toggle.hpp"
#include "engine/ui/ui_factory.hpp"
#include "engine/ui/world_text.hpp"

namespace engine {
namespace {

using F = UiFactory;

const UiTheme& T() { return UiTheme::Default(); }

// Writes the last thing the player did into the status line, whose pill hugs the text.
class DemoStatus : public Component {
public:
    // Used twice and meant to agree: Report adds it on both sides of the measured width, and
    // AddOverlay insets the text by it inside the pill.
    static constexpr float kPadding = 18.0f;
    Ref<Text> line;
    Ref<RectTransform> pill;
    // Replaces the line rather than adding to it, so only the latest report can be read. Before
    // AddOverlay has set line, a report is dropped.
    void Report(const std::string& what) {
        Text* t = line.Get();
        if (!t) return;
        t->text = what;
        // Rounded up so the text never gets less room than it measured: 200.3 becomes 201, and the
        // pill 201 + 36 = 237 wide. A text that measures zero leaves the pill at its last size.
        const float width = std::ceil(t->PreferredSize().x);
        if (RectTransform* p = pill.Get(); p && width > 0.0f) p->SetSizeDelta(Vec2{width + 2.0f * kPadding, p->SizeDelta().y});
    }
};

// Keeps a card breathing between 55% and 100% alpha, and fades it fully out and back in
// when asked. It only takes pointers and focus while it is fully shown.
class DemoFader : public Component {
public:
    // The wish, not the state: handlers only set this flag, and Update brings level_ to it over
    // about 0.35 s. Setting it again to the same value changes nothing, and turning it halfway
    // through a fade reverses from the current level.
    bool shown = true;
    void Update() override {
        CanvasGroup* group = GetComponent<CanvasGroup>();
        if (!group) return;
        level_ = MoveTowards(level_, shown ? 1.0f : 0.0f, Time::unscaledDeltaTime / 0.35f);
        // PingPong climbs for 1.6 s and falls for 1.6 s, so one breath lasts 3.2 s; SmoothStep
        // softens the turn at both ends.
        const float breath = SmoothStep(0.0f, 1.0f, PingPong(static_cast<float>(Time::unscaledTime) / 1.6f, 1.0f));
        group->SetAlpha(level_ * (0.55f + 0.45f * breath));
        // Tested on level_ and not on the alpha, which drops to 0.55 with each breath and would
        // switch the card's input off and on. It needs level_ to land on exactly 1, so the card
        // turns live again only when the fade in has finished.
        const bool live = level_ >= 1.0f;
        group->SetInteractable(live);
        group->SetBlocksRaycasts(live);
    }

private:
    // Fade position without the breathing, 0 hidden to 1 shown.
    float level_ = 1.0f;
};

// Eases a bar's fill towards a wandering target so the bars show movement.
class DemoBar : public Component {
public:
    Ref<Image> fill;
    Ref<Text> readout;
    // Offset into the sine waves, different for each bar so that they don't move in step.
    float phase = 0.0f;
    void Update() override {
        Image* f = fill.Get();
        if (!f) return;
        const float t = static_cast<float>(Time::unscaledTime) * 0.35f + phase;
        // The two waves add at most 0.4 either way, which keeps the target within 0.15 to 0.95 and
        // so inside a valid fill without a clamp.
        const float target = 0.55f + 0.3f * std::sin(t) + 0.1f * std::sin(t * 2.7f);
        // Closes a share of the remaining gap: 16% in a 16 ms frame. The cap at 1 matters for
        // frames longer than 0.1 s, where the fill would otherwise jump past its target.
        f->SetFillAmount(f->FillAmount() + (target - f->FillAmount()) * std::min(1.0f, Time::unscaledDeltaTime * 10.0f));
        if (Text* r = readout.Get()) r->text = std::to_string(static_cast<int>(std::lround(f->FillAmount() * 100.0f))) + "%";
    }
};

class DemoSpin : public Component {
public:
    // Runs on deltaTime, whereas the fader and the bars use unscaled time, so a changed time scale
    // affects the planet and not the interface.
    void Update() override { transform().Rotate(Vec3{0.0f, -8.0f * Time::deltaTime, 0.0f}); }
};

Text& Label(GameObject& parent, std::string name, std::string text, float size, TextAnchor align, Color color) {
    Text& t = F::CreateText(parent, std::move(name), std::move(text), size, align);
    t.color = color;
    return t;
}

// A band across a panel at `y` below its top edge, inset by the panel's margin.
GameObject& Band(GameObject& panel, std::string name, float y, float height, float margin = 28.0f) {
    GameObject& band = F::CreateElement(panel, std::move(name));
    RectTransform& rt = F::Stretch(band, Vec2{0.0f, 1.0f}, Vec2{1.0f, 1.0f});
    rt.SetPivot(Vec2{0.5f, 1.0f});
    // The anchors span the panel's width, so x is a difference from that width while y is the
    // height itself: a 440 wide panel with a margin of 28 gets a 384 wide band. With the pivot on
    // the top edge, y = 96 and height 44 cover 96 to 140 below the panel's top.
    rt.SetSizeDelta(Vec2{-2.0f * margin, height});
    rt.SetAnchoredPosition(Vec2{0.0f, -y});
    return band;
}

// A settings row: its name on the left, a control placed by the caller on the right.
GameObject& Row(GameObject& panel, std::string name, std::string label, float y) {
    GameObject& row = Band(panel, std::move(name), y, T().controlHeight);
    Text& text = Label(row, "Label", std::move(label), T().bodySize - 2.0f, TextAnchor::MiddleLeft, T().text);
    F::Stretch(text.gameObject(), Vec2{0.0f}, Vec2{0.45f, 1.0f});
    return row;
}

// Places everything near z = 0, 18 units in front of the camera. The canvases are built apart from
// this and share no objects with it.
void AddWorld(Scene& scene) {
    GameObject& cameraObject = scene.CreateObject("Main Camera");
    cameraObject.tag = "MainCamera";
    cameraObject.transform().SetPosition(Vec3{0.0f, 0.0f, -18.0f});
    auto& camera = cameraObject.AddComponent<Camera>();
    camera.fieldOfView = 60.0f;
    camera.farClipPlane = 100.0f;

    GameObject& sun = scene.CreateObject("Sun");
    sun.transform().SetRotation(LookRotation(Vec3{0.6f, -0.3f, 0.75f}));
    auto& light = sun.AddComponent<Light>();
    light.color = Color{1.0f, 0.95f, 0.88f, 1.0f};
    light.intensity = 1.2f;
    light.ambient = Color{0.08f, 0.1f, 0.16f, 1.0f};

    Gradient terrain;
    // The blue key at 0.45 and the sand key at 0.48 lie on either side of seaLevel, 0.46 below, so
    // the colours turn from water to shore there. Move the keys and the sea level together.
    terrain.SetKeys({{Color{0.04f, 0.14f, 0.38f, 1}, 0.0f},
                     {Color{0.07f, 0.33f, 0.62f, 1}, 0.45f},
                     {Color{0.76f, 0.70f, 0.5f, 1}, 0.48f},
                     {Color{0.22f, 0.5f, 0.22f, 1}, 0.55f},
                     {Color{0.4f, 0.35f, 0.3f, 1}, 0.8f},
                     {Color{0.95f, 0.96f, 1.0f, 1}, 0.92f}},
                    {{1.0f, 0.0f}});
    gen::IcosphereSettings settings;
    settings.radius = 2.8f;
    settings.subdivisions = 4;
    settings.noiseAmount = 0.04f;
    settings.noiseScale = 1.7f;
    settings.seed = 11;
    // A pointer to the local gradient: terrain has to stay alive until MapPlanet has returned, and
    // settings must not be kept beyond this function.
    settings.heightColors = &terrain;
    settings.seaLevel = 0.46f;
    GameObject& planet = scene.CreateObject("Planet");
    planet.transform().SetPosition(Vec3{0.9f, -0.9f, 0.0f});
    planet.transform().SetLocalEulerAngles(Vec3{-18.0f, 0.0f, 12.0f});
    auto& r = planet.AddComponent<MeshRenderer>();
    // The mesh and the surface texture come out of the same call and belong together; taking one
    // from a call with other settings would put the colours in the wrong places.
    const gen::MappedPlanet mapped = gen::MapPlanet(settings, 1024);
    r.mesh = mapped.mesh;
    auto material = std::make_shared<Material>("Planet");
    material->SetMainTexture(mapped.surface);
    material->SetColor(Color{1.0f});
    material->SetColor("_RimColor", Color{0.35f, 0.65f, 1.0f, 1.0f});
    r.SetSharedMaterial(material);
    planet.AddComponent<DemoSpin>();

    // A label in the world, under the planet.
    GameObject& label = scene.CreateObject("Planet Label");
    // The planet's centre is at y = -0.9 and its radius 2.8, so its bottom is near -3.7 before
    // noise; the label sits 0.75 lower. Moving or resizing the planet means moving this too.
    label.transform().SetPosition(Vec3{0.9f, -4.45f, 0.0f});
    auto& text = label.AddComponent<WorldText>();
    // The middle dot is spelled as its two UTF-8 bytes. A hex escape swallows every hex digit
    // after it, so the space that follows the second byte also ends the escape.
    text.text = "Tovik IV  \xC2\xB7  home";
    text.characterSize = 0.62f;
    text.color = Color{0.75f, 0.88f, 1.0f, 0.9f};
}

// Stacks the controls by fixed offsets from the panel's top. Six rows start at 96 and step by 50,
// so the last one covers 346 to 390; the divider follows at 406 and the button pairs at 420 and
// 472, ending at 516 of 530. A further row means shifting everything below it and making the panel
// taller.
void AddSettingsPanel(GameObject& canvas, DemoStatus& status) {
    Ref<DemoStatus> report = &status;
    // On a 720 high canvas the centre lies at 360 + 11 = 371, so a height of 530 spans 106 to 636
    // from the bottom: 84 below the top, as for the other panels.
    Image& panel = F::CreatePanel(canvas, "Settings");
    // Level with the other panels' tops (84 below the screen's top) and the story card's
    // bottom, clear of the status line under them.
    F::Place(panel.gameObject(), Vec2{0.0f, 0.5f}, Vec2{0.0f, 0.5f}, Vec2{36.0f, 11.0f}, Vec2{440.0f, 530.0f});
    GameObject& p = panel.gameObject();

    Text& title = Label(Band(p, "Title", 20.0f, 40.0f), "Text", "Settings", T().titleSize, TextAnchor::MiddleLeft, T().text);
    title.bold = true;
    F::Stretch(title.gameObject());
    Text& sub = Label(Band(p, "Subtitle", 60.0f, 22.0f), "Text", "Every control, by mouse, keys or game pad",
                      T().smallSize, TextAnchor::MiddleLeft, T().textDim);
    F::Stretch(sub.gameObject());

    // Adds a slider with a live readout. The format callable serves both the readout and the
    // status report, so the two show the same text for a value.
    auto sliderRow = [&](std::string name, std::string label, float y, float min, float max, float value, bool whole,
                         auto format) {
        GameObject& row = Row(p, name, std::move(label), y);
        Slider& s = F::CreateSlider(row, "Slider", min, max, value);
        // Comes before s.Value() is formatted, so the first readout already includes any change
        // this makes to the value.
        s.SetWholeNumbers(whole);
        // The right edge stops 52 short of the row's end, leaving the 48 wide readout and a gap of
        // 4.
        F::Place(s.gameObject(), Vec2{1.0f, 0.5f}, Vec2{1.0f, 0.5f}, Vec2{-52.0f, 0.0f}, Vec2{176.0f, 28.0f});
        Text& shown = Label(row, "Value", format(s.Value()), T().smallSize, TextAnchor::MiddleRight, T().textDim);
        F::Place(shown.gameObject(), Vec2{1.0f, 0.5f}, Vec2{1.0f, 0.5f}, Vec2{0.0f, 0.0f}, Vec2{48.0f, 28.0f});
        Ref<Text> valueText = &shown;
        // Everything is captured by value because the handler outlives this call: name, format and
        // the Ref variables are gone once the panel has been built. That is also why name is
        // copied into Row and not moved.
        s.onValueChanged.Subscribe([valueText, report, name, format](float v) {
            if (Text* t = valueText.Get()) t->text = format(v);
            if (report) report->Report(name + " set to " + format(v));
        });
        return &s;
    };
    // Rounds to the nearest whole number, so 0.456 reads 46% and not 45%.
    auto percent = [](float v) { return std::to_string(static_cast<int>(std::lround(v * 100.0f))) + "%"; };
    auto whole = [](float v) { return std::to_string(static_cast<int>(std::lround(v))); };
    constexpr float kFirstRow = 96.0f, kRowStep = 50.0f;
    sliderRow("Music", "Music", kFirstRow, 0.0f, 1.0f, 0.7f, false, percent);
    sliderRow("Effects", "Effects", kFirstRow + kRowStep, 0.0f, 10.0f, 6.0f, true, whole);

    auto toggleRow = [&](std::string name, std::string label, float y, bool on) {
        GameObject& row = Row(p, name, std::move(label), y);
        Toggle& t = F::CreateToggle(row, "Toggle", on);
        F::Place(t.gameObject(), Vec2{1.0f, 0.5f}, Vec2{1.0f, 0.5f}, Vec2{0.0f}, Vec2{56.0f, 30.0f});
        // The caption is set by hand to match the starting state, as the handler below runs only
        // when the toggle changes.
        Text& state = Label(row, "State", on ? "On" : "Off", T().smallSize, TextAnchor::MiddleRight, T().textDim);
        // Ends 68 left of the row's edge: the toggle's 56 and a gap of 12.
        F::Place(state.gameObject(), Vec2{1.0f, 0.5f}, Vec2{1.0f, 0.5f}, Vec2{-68.0f, 0.0f}, Vec2{48.0f, 28.0f});
        Ref<Text> stateText = &state;
        t.onValueChanged.Subscribe([stateText, report, name](bool v) {
            if (Text* s = stateText.Get()) s->text = v ? "On" : "Off";
            if (report) report->Report(name + (v ? " switched on" : " switched off"));
        });
    };
    toggleRow("Autopilot", "Autopilot", kFirstRow + 2.0f * kRowStep, true);
    toggleRow("Vibration", "Vibration", kFirstRow + 3.0f * kRowStep, false);

    auto dropdownRow = [&](std::string name, std::string label, float y, std::vector<std::string> options, int value) {
        GameObject& row = Row(p, name, std::move(label), y);
        Dropdown& d = F::CreateDropdown(row, "Dropdown", options);
        // The starting choice is set quietly and before the handler is attached, so building the
        // panel reports nothing. It is a zero-based index: 2 picks "Pads" for Controls and "High"
        // for Quality.
        d.SetValueWithoutNotify(value);
        F::Place(d.gameObject(), Vec2{1.0f, 0.5f}, Vec2{1.0f, 0.5f}, Vec2{0.0f}, Vec2{216.0f, 40.0f});
        Ref<Dropdown> self = &d;
        d.onValueChanged.Subscribe([self, report, name](int v) {
            // Looks the name up in the dropdown's own list at the time of the change. This needs v
            // to be an index into options.
            if (report && self) report->Report(name + ": " + self->options[static_cast<std::size_t>(v)]);
        });
    };
    dropdownRow("Controls", "Controls", kFirstRow + 4.0f * kRowStep, {"Keyboard", "Point", "Pads", "Joystick"}, 2);
    dropdownRow("Quality", "Quality", kFirstRow + 5.0f * kRowStep, {"Low", "Medium", "High", "Ultra"}, 2);

    GameObject& divider = Band(p, "Divider", 406.0f, 1.0f);
    divider.AddComponent<Image>().color = T().panelEdge;

    // The spelled-out return type keeps the reference; plain deduction would drop it and return a
    // GameObject by value.
    auto buttonPair = [&](std::string name, float y) -> GameObject& {
        GameObject& band = Band(p, std::move(name), y, T().controlHeight);
        return band;
    };
    // Gives a button one half of its band, 8 short of the middle: in a 384 wide band the left one
    // covers 0 to 184 and the right one 200 to 384.
    auto place = [](Button& b, bool left) {
        F::Stretch(b.gameObject(), Vec2{left ? 0.0f : 0.5f, 0.0f}, Vec2{left ? 0.5f : 1.0f, 1.0f},
                   Vec2{left ? 0.0f : 8.0f, 0.0f}, Vec2{left ? -8.0f : 0.0f, 0.0f});
    };
    GameObject& buttons = buttonPair("Buttons", 420.0f);
    Button& buy = F::CreateButton(buttons, "Buy", "Buy  $1.38 K", ButtonStyle::Primary);
    place(buy, true);
    int bought = 0;
    // The count lives in the handler's own copy, which is why the lambda is mutable; the local
    // above stays 0. The first click reports level 1.
    buy.onClick.Subscribe([report, bought]() mutable {
        ++bought;
        if (report) report->Report("Bought level " + std::to_string(bought));
    });
    Button& sell = F::CreateButton(buttons, "Sell", "Sell cargo", ButtonStyle::Secondary);
    place(sell, false);
    // Press, release and click are reported apart to show the separate events; each report
    // overwrites the one before.
    sell.onDown.Subscribe([report] {
        if (report) report->Report("Sell pressed...");
    });
    sell.onUp.Subscribe([report] {
        if (report) report->Report("Sell released");
    });
    sell.onClick.Subscribe([report] {
        if (report) report->Report("Cargo sold");
    });

    GameObject& buttons2 = buttonPair("Buttons2", 472.0f);
    Button& locked = F::CreateButton(buttons2, "Locked", "Locked", ButtonStyle::Secondary);
    place(locked, true);
    locked.SetInteractable(false);
    // Relies on CreateButton naming the caption's child "Text"; a rename there has to be followed
    // here and for the Clear button.
    locked.gameObject().Find("Text")->GetComponent<Text>()->color = T().textDim;
    // Serves as a check: the message can appear only if a button that is not interactable still
    // raises onClick.
    locked.onClick.Subscribe([report] {
        if (report) report->Report("The locked button was clicked (it should not be)");
    });
    Button& clear = F::CreateButton(buttons2, "Clear", "Clear data", ButtonStyle::Danger);
    place(clear, false);
    // Asks twice, like the pause menu's clearing of the save.
    bool armed = false;
    Ref<Text> clearLabel = clear.gameObject().Find("Text")->GetComponent<Text>();
    // The flag is kept in the handler between clicks: the first arms, the second reports and
    // restores the caption, the third arms again. There is no timeout, so an armed button waits
    // until it is clicked.
    clear.onClick.Subscribe([report, armed, clearLabel]() mutable {
        armed = !armed;
        if (Text* t = clearLabel.Get()) t->text = armed ? "Click again" : "Clear data";
        if (report) report->Report(armed ? "Clear data armed: click again to confirm" : "Data cleared (not really: this is the showcase)");
    });
}

// Lays a row out as label, track and readout. In a 332 wide row the label takes the first 83, the
// track runs from 83 to 280 and the readout fills the last 48. The DemoBar on the row then drives
// the fill and the readout text each frame.
GameObject& AddBar(GameObject& panel, std::string name, std::string label, float y, Color color, Image::FillOrigin origin,
                   float phase) {
    GameObject& row = Band(panel, std::move(name), y, 30.0f, 24.0f);
    Text& l = Label(row, "Label", std::move(label), T().smallSize, TextAnchor::MiddleLeft, T().textDim);
    F::Stretch(l.gameObject(), Vec2{0.0f}, Vec2{0.25f, 1.0f});
    Image& back = F::CreateImage(row, "Background", ImageShape::RoundedRectangle, T().surface);
    back.cornerRadius = 7.0f;
    back.raycastTarget = false;
    F::Stretch(back.gameObject(), Vec2{0.25f, 0.5f}, Vec2{1.0f, 0.5f}, Vec2{0.0f, -7.0f}, Vec2{-52.0f, 7.0f});
    Image& fill = F::CreateImage(back.gameObject(), "Fill", ImageShape::RoundedRectangle, color);
    fill.cornerRadius = 7.0f;
    fill.filled = true;
    // The end the fill grows from: Hull and Shield start at the left, Cargo at the right.
    fill.fillOrigin = origin;
    fill.raycastTarget = false;
    // Covers the whole track at all times; what shows is set by the fill amount and not by
    // resizing the element.
    F::Stretch(fill.gameObject());
    Text& readout = Label(row, "Value", "", T().smallSize, TextAnchor::MiddleRight, T().text);
    F::Place(readout.gameObject(), Vec2{1.0f, 0.5f}, Vec2{1.0f, 0.5f}, Vec2{0.0f}, Vec2{48.0f, 24.0f});
    auto& bar = row.AddComponent<DemoBar>();
    bar.fill = &fill;
    bar.readout = &readout;
    bar.phase = phase;
    // Starts near DemoBar's target, leaving out only the small second wave, so the bar doesn't
    // sweep in from elsewhere: a phase of 0.6 gives about 0.72. The readout stays empty until the
    // first Update.
    fill.SetFillAmount(0.55f + 0.3f * std::sin(phase));
    return row;
}

void AddFleetPanel(GameObject& canvas) {
    Image& panel = F::CreatePanel(canvas, "Fleet");
    F::Place(panel.gameObject(), Vec2{1.0f, 1.0f}, Vec2{1.0f, 1.0f}, Vec2{-36.0f, -84.0f}, Vec2{380.0f, 262.0f});
    GameObject& p = panel.gameObject();
    GameObject& head = Band(p, "Title", 18.0f, 32.0f, 24.0f);
    Image& icon = F::CreateIcon(head, "Icon", icons::kStar, T().accentWarm);
    F::Place(icon.gameObject(), Vec2{0.0f, 0.5f}, Vec2{0.0f, 0.5f}, Vec2{0.0f}, Vec2{26.0f});
    Text& title = Label(head, "Text", "Fleet", 24.0f, TextAnchor::MiddleLeft, T().text);
    title.bold = true;
    // Starts 36 in, clear of the 26 wide icon. The count below spans the same band but is aligned
    // right, so the two texts sit at opposite ends.
    F::Stretch(title.gameObject(), Vec2{0.0f}, Vec2{1.0f}, Vec2{36.0f, 0.0f});
    Text& count = Label(head, "Count", "6 ships", T().smallSize, TextAnchor::MiddleRight, T().textDim);
    F::Stretch(count.gameObject());

    AddBar(p, "Hull", "Hull", 64.0f, T().success, Image::FillOrigin::Left, 0.6f);
    AddBar(p, "Shield", "Shield", 104.0f, T().accent, Image::FillOrigin::Left, 4.1f);
    AddBar(p, "Cargo", "Cargo", 144.0f, T().accentWarm, Image::FillOrigin::Right, 2.4f);

    // Shapes and icon glyphs in a row.
    GameObject& shapes = Band(p, "Shapes", 192.0f, 56.0f, 24.0f);
    struct Swatch {
        const char* name;
        ImageShape shape;
        // Read only for ImageShape::Icon; the other shapes leave it at 0.
        char32_t icon;
        Color color;
    };
    const Swatch swatches[] = {
        {"Circle", ImageShape::Circle, 0, T().accent},
        {"Ring", ImageShape::Ring, 0, T().accentWarm},
        {"Rounded", ImageShape::RoundedRectangle, 0, T().success},
        {"Texture", ImageShape::Rectangle, 0, Color{1.0f}},
        {"Heart", ImageShape::Icon, icons::kHeart, T().danger},
        {"Bolt", ImageShape::Icon, icons::kBolt, T().accentWarm},
        {"Gear", ImageShape::Icon, icons::kGear, T().textDim},
        {"Check", ImageShape::Icon, icons::kCheck, T().success},
    };
    // The panel's width less a margin of 24 on each side, shared by eight swatches: 332 / 8 =
    // 41.5. The first centre is at 20.75, and 34 wide shapes leave 7.5 between them. Adding a
    // swatch or changing the panel's width means changing these numbers too.
    const float step = (380.0f - 48.0f) / 8.0f;
    float x = step * 0.5f;
    for (const Swatch& s : swatches) {
        Image& img = F::CreateImage(shapes, s.name, s.shape, s.color);
        img.raycastTarget = false;
        if (s.shape == ImageShape::Icon) img.icon = s.icon;
        if (s.shape == ImageShape::Ring) img.ringThickness = 5.0f;
        if (s.shape == ImageShape::Rectangle)
            img.texture = gen::NoiseTexture(64, 5, Color{0.16f, 0.32f, 0.62f, 1.0f}, Color{0.55f, 0.85f, 1.0f, 1.0f}, 3, 4);
        F::Place(img.gameObject(), Vec2{0.0f, 0.5f}, Vec2{0.5f}, Vec2{x, 0.0f}, Vec2{34.0f});
        x += step;
    }
}

// A few lines of the story's voice, paged with the card's Next button.
class DemoStory : public Component {
public:
    Ref<Text> body;
    Ref<Text> page;
    void Show(std::size_t index) {
        // Wraps round, so any index is valid: Next on the last of three pages asks for 3, and 3 %
        // 3 = 0 shows the first. Stored before the texts are written, as the page number is built
        // from it.
        shown_ = index % std::size(kLines);
        if (Text* b = body.Get()) b->text = kLines[shown_];
        if (Text* p = page.Get()) p->text = std::to_string(shown_ + 1) + " / " + std::to_string(std::size(kLines));
    }
    void Next() { Show(shown_ + 1); }
    std::string Progress() const { return "Story line " + std::to_string(shown_ + 1) + " of " + std::to_string(std::size(kLines)); }

private:
    // Neighbouring literals join into one string, so only the commas separate the pages. Losing
    // one would merge two pages and lower the count shown after the slash.
    static constexpr const char* kLines[] = {
        "Commander, the shipyard is ready.\nThree new hulls wait for your word: drag a slider, flip a switch, or move "
        "the focus with the arrow keys and press Enter.",
        "Every panel answers the mouse, the keys and a game pad alike. The card up top fades with its canvas group; "
        "the bolt on the top bar brings it back.",
        "An open list closes with Escape or a click beside it. The planet keeps turning while you work, and its "
        "label stays readable over it.",
    };
    std::size_t shown_ = 0;
};

void AddStoryCard(GameObject& canvas, DemoStatus& status) {
    Ref<DemoStatus> report = &status;
    Image& panel = F::CreatePanel(canvas, "Story");
    F::Place(panel.gameObject(), Vec2{1.0f, 0.0f}, Vec2{1.0f, 0.0f}, Vec2{-36.0f, 106.0f}, Vec2{380.0f, 252.0f});
    GameObject& p = panel.gameObject();
    Image& avatar = F::CreateImage(p, "Avatar", ImageShape::Circle, T().accent);
    F::Place(avatar.gameObject(), Vec2{0.0f, 1.0f}, Vec2{0.0f, 1.0f}, Vec2{24.0f, -20.0f}, Vec2{34.0f});
    Image& face = F::CreateIcon(avatar.gameObject(), "Icon", icons::kSun, T().textOnAccent);
    F::Stretch(face.gameObject(), Vec2{0.0f}, Vec2{1.0f}, Vec2{6.0f}, Vec2{-6.0f});
    Text& speaker = Label(p, "Speaker", "Core", 20.0f, TextAnchor::MiddleLeft, T().accent);
    speaker.bold = true;
    F::Place(speaker.gameObject(), Vec2{0.0f, 1.0f}, Vec2{0.0f, 1.0f}, Vec2{70.0f, -20.0f}, Vec2{200.0f, 34.0f});
    Text& body = Label(p, "Text", "", 17.0f, TextAnchor::UpperLeft, T().text);
    body.lineSpacing = 1.08f;
    // Leaves 66 at the top for the avatar row, which ends 54 down, and 70 at the bottom for the
    // Next button, which reaches 56 up.
    F::Stretch(body.gameObject(), Vec2{0.0f}, Vec2{1.0f}, Vec2{24.0f, 70.0f}, Vec2{-24.0f, -66.0f});

    Text& page = Label(p, "Page", "", T().smallSize, TextAnchor::MiddleLeft, T().textDim);
    F::Place(page.gameObject(), Vec2{0.0f}, Vec2{0.0f}, Vec2{24.0f, 18.0f}, Vec2{80.0f, 38.0f});
    Button& next = F::CreateButton(p, "Next", "Next", ButtonStyle::Primary);
    F::Place(next.gameObject(), Vec2{1.0f, 0.0f}, Vec2{1.0f, 0.0f}, Vec2{-24.0f, 18.0f}, Vec2{112.0f, 38.0f});

    auto& story = p.AddComponent<DemoStory>();
    story.body = &body;
    story.page = &page;
    // Has to follow the two assignments above: Show skips a text it has no Ref to, so an earlier
    // call would leave the card blank until Next is pressed.
    story.Show(0);
    Ref<DemoStory> self = &story;
    next.onClick.Subscribe([self, report] {
        if (!self) return;
        self->Next();
        if (report) report->Report(self->Progress());
    });
}

DemoFader& AddNoticeCard(GameObject& canvas, DemoStatus& status) {
    Ref<DemoStatus> report = &status;
    Image& panel = F::CreatePanel(canvas, "Notice");
    panel.color = Color{0.11f, 0.2f, 0.3f, 0.96f};
    // The gap between the side panels runs from 36 + 440 = 476 to the canvas width less 416, so
    // its middle is always 30 right of the canvas centre. The status pill uses the same offset.
    F::Place(panel.gameObject(), Vec2{0.5f, 1.0f}, Vec2{0.5f, 1.0f}, Vec2{30.0f, -84.0f}, Vec2{372.0f, 100.0f});
    GameObject& p = panel.gameObject();
    // DemoFader looks for the group on its own object, so both must sit on the panel; without the
    // group its Update returns at once and the card would never fade.
    p.AddComponent<CanvasGroup>();
    Image& ring = F::CreateImage(p, "Ring", ImageShape::Ring, T().accentWarm);
    ring.ringThickness = 3.0f;
    ring.raycastTarget = false;
    F::Place(ring.gameObject(), Vec2{0.0f, 0.5f}, Vec2{0.0f, 0.5f}, Vec2{20.0f, 0.0f}, Vec2{44.0f});
    Image& bolt = F::CreateIcon(ring.gameObject(), "Icon", icons::kBolt, T().accentWarm);
    F::Stretch(bolt.gameObject(), Vec2{0.0f}, Vec2{1.0f}, Vec2{9.0f}, Vec2{-9.0f});
    Text& head = Label(p, "Title", "Shield recharging", 19.0f, TextAnchor::MiddleLeft, T().text);
    head.bold = true;
    // Title and note both end 60 short of the right edge, clear of the 36 wide close button set 16
    // in.
    F::Stretch(head.gameObject(), Vec2{0.0f, 1.0f}, Vec2{1.0f, 1.0f}, Vec2{78.0f, -42.0f}, Vec2{-60.0f, -16.0f});
    Text& note = Label(p, "Text", "This card's canvas group fades it and all it holds", 15.0f, TextAnchor::UpperLeft,
                       T().textDim);
    F::Stretch(note.gameObject(), Vec2{0.0f}, Vec2{1.0f}, Vec2{78.0f, 12.0f}, Vec2{-60.0f, -46.0f});
    Button& close = F::CreateIconButton(p, "Dismiss", icons::kClose, ButtonStyle::Ghost);
    F::Place(close.gameObject(), Vec2{1.0f, 0.5f}, Vec2{1.0f, 0.5f}, Vec2{-16.0f, 0.0f}, Vec2{36.0f});
    auto& fader = p.AddComponent<DemoFader>();
    Ref<DemoFader> self = &fader;
    // Only asks the fader to hide the card. The object stays in the scene with its Update running,
    // which is what lets the top bar's button fade it back in.
    close.onClick.Subscribe([self, report] {
        if (self) self->shown = false;
        if (report) report->Report("Notice hidden: the bolt on the top bar brings it back");
    });
    return fader;
}

void AddOverlay(Scene& scene, DemoStatus& status, DemoFader& notice) {
    Ref<DemoStatus> report = &status;
    Ref<DemoFader> card = &notice;
    // Sorted at 10, above the Interface canvas at 0.
    Canvas& canvas = F::CreateCanvas(scene, "Overlay", 10);
    GameObject& c = canvas.gameObject();

    // A thin frame round the screen in a group that lets pointers through to the canvas
    // below: without that its rectangle would swallow every click.
    GameObject& frameHolder = F::CreateElement(c, "Frame");
    F::Stretch(frameHolder, Vec2{0.0f}, Vec2{1.0f}, Vec2{8.0f}, Vec2{-8.0f});
    auto& passThrough = frameHolder.AddComponent<CanvasGroup>();
    passThrough.SetBlocksRaycasts(false);
    Image& frame = F::CreateImage(frameHolder, "Outline", ImageShape::RoundedRectangle, Color{0.45f, 0.7f, 1.0f, 0.16f});
    frame.cornerRadius = 20.0f;
    frame.outlineWidth = 1.5f;
    F::Stretch(frame.gameObject());

    Image& bar = F::CreatePanel(c, "TopBar");
    bar.cornerRadius = 14.0f;
    RectTransform& brt = F::Stretch(bar.gameObject(), Vec2{0.0f, 1.0f}, Vec2{1.0f, 1.0f});
    brt.SetPivot(Vec2{0.5f, 1.0f});
    // Takes 36 off each side, in line with the side panels' outer edges. The bar covers 16 to 68
    // below the top and leaves 16 before the panels begin at 84.
    brt.SetSizeDelta(Vec2{-72.0f, 52.0f});
    brt.SetAnchoredPosition(Vec2{0.0f, -16.0f});
    GameObject& b = bar.gameObject();
    Image& logo = F::CreateImage(b, "Logo", ImageShape::Circle, T().accentWarm);
    F::Place(logo.gameObject(), Vec2{0.0f, 0.5f}, Vec2{0.0f, 0.5f}, Vec2{14.0f, 0.0f}, Vec2{28.0f});
    Image& logoRing = F::CreateImage(logo.gameObject(), "Orbit", ImageShape::Ring, Color{1.0f, 0.9f, 0.7f, 0.9f});
    logoRing.ringThickness = 2.0f;
    // Reaches 5 beyond the logo on every side, making a 38 wide ring round a 28 wide disc.
    F::Stretch(logoRing.gameObject(), Vec2{0.0f}, Vec2{1.0f}, Vec2{-5.0f}, Vec2{5.0f});
    Text& name = Label(b, "Title", "HALCYRA", 22.0f, TextAnchor::MiddleLeft, T().text);
    name.bold = true;
    F::Place(name.gameObject(), Vec2{0.0f, 0.5f}, Vec2{0.0f, 0.5f}, Vec2{58.0f, 0.0f}, Vec2{130.0f, 40.0f});
    Text& what = Label(b, "Subtitle", "interface toolkit", 17.0f, TextAnchor::MiddleLeft, T().textDim);
    F::Place(what.gameObject(), Vec2{0.0f, 0.5f}, Vec2{0.0f, 0.5f}, Vec2{186.0f, 0.0f}, Vec2{200.0f, 40.0f});

    Image& coin = F::CreateImage(b, "Coin", ImageShape::Circle, T().accentWarm);
    F::Place(coin.gameObject(), Vec2{0.5f}, Vec2{0.5f}, Vec2{-70.0f, 0.0f}, Vec2{22.0f});
    Text& money = Label(b, "Money", "$1.25 million", 20.0f, TextAnchor::MiddleLeft, T().text);
    money.bold = true;
    // The pivot is on the left edge, so the amount starts at a fixed spot 9 right of the coin and
    // grows to the right whatever its length.
    F::Place(money.gameObject(), Vec2{0.5f}, Vec2{0.0f, 0.5f}, Vec2{-50.0f, 0.0f}, Vec2{200.0f, 40.0f});

    struct IconButton {
        const char* name;
        char32_t icon;
        const char* message;
    };
    const IconButton buttons[] = {
        {"Menu", icons::kMenu, "The menu button was pressed"},
        {"Settings", icons::kGear, "Settings are on the left"},
        {"Notice", icons::kBolt, "Notice card shown"},
    };
    // Counts leftwards from the bar's right end in steps of 46, a 38 wide button and a gap of 8:
    // the offsets are -10, -56 and -102. The first entry in the list therefore ends up rightmost.
    float x = -10.0f;
    for (const IconButton& ib : buttons) {
        Button& btn = F::CreateIconButton(b, ib.name, ib.icon, ButtonStyle::Ghost);
        F::Place(btn.gameObject(), Vec2{1.0f, 0.5f}, Vec2{1.0f, 0.5f}, Vec2{x, 0.0f}, Vec2{38.0f});
        // Copied out of the entry because the handler outlives the local array that ib refers to.
        const std::string message = ib.message;
        // Built into a std::string so that the characters are compared; comparing the two pointers
        // would not be reliable.
        const bool showsCard = std::string(ib.name) == "Notice";
        btn.onClick.Subscribe([report, card, message, showsCard] {
            if (showsCard && card) card->shown = true;
            if (report) report->Report(message);
        });
        x -= 46.0f;
    }

    // Under the panels, centred on the gap between them.
    Image& pill = F::CreateImage(c, "Status", ImageShape::RoundedRectangle, Color{0.05f, 0.07f, 0.11f, 0.82f});
    pill.cornerRadius = 18.0f;
    pill.raycastTarget = false;
    F::Place(pill.gameObject(), Vec2{0.5f, 0.0f}, Vec2{0.5f, 0.0f}, Vec2{30.0f, 52.0f}, Vec2{388.0f, 36.0f});
    Text& line = Label(pill.gameObject(), "Text", "", T().smallSize, TextAnchor::MiddleCenter, T().text);
    // The pill takes its width from the text, so the text must not take its line breaks from the
    // pill: wrapping at the old width would spoil the measurement for a longer message.
    line.wrap = false;
    F::Stretch(line.gameObject(), Vec2{0.0f}, Vec2{1.0f}, Vec2{DemoStatus::kPadding, 0.0f}, Vec2{-DemoStatus::kPadding, 0.0f});
    // Both Refs are set before the first Report, which would otherwise show nothing or leave the
    // pill at its starting width of 388.
    status.line = &line;
    status.pill = &pill.rectTransform();
    status.Report("Ready: point and click, or use the arrow keys");

    Text& hint = Label(c, "Hint",
                       "Mouse: point and click   \xC2\xB7   Arrows / stick: move focus   \xC2\xB7   Enter / A: press   \xC2\xB7   "
                       "Esc / B: cancel",
                       14.0f, TextAnchor::MiddleCenter, T().textDim);
    hint.wrap = false;
    // Covers 16 to 40 above the bottom edge, under the pill at 52 to 88 and the panels from 106
    // up.
    F::Place(hint.gameObject(), Vec2{0.5f, 0.0f}, Vec2{0.5f, 0.0f}, Vec2{0.0f, 16.0f}, Vec2{900.0f, 24.0f});
}

}  // namespace

// The order matters: the status component must exist before the builders that capture it, and the
// notice card before the overlay whose button shows it. Reports reach the screen only once
// AddOverlay has connected the line.
void BuildUiDemo(Scene& scene) {
    AddWorld(scene);
    EventSystem& events = F::CreateEventSystem(scene);
    auto& status = events.gameObject().AddComponent<DemoStatus>();

    Canvas& canvas = F::CreateCanvas(scene, "Interface", 0);
    GameObject& c = canvas.gameObject();
    AddSettingsPanel(c, status);
    AddFleetPanel(c);
    AddStoryCard(c, status);
    DemoFader& notice = AddNoticeCard(c, status);
    AddOverlay(scene, status, notice);
    // Looked up after the panels are built, since Find can only return an object that is already
    // in the scene.
    events.firstSelectedGameObject = scene.Find(kUiDemoBuy);
}

void RegisterUiDemo(App& app) { app.RegisterScene(kUiDemoSceneIndex, "Interface showcase", BuildUiDemo); }

}  // namespace engine
