#include "content/ui/HelpPage.h"

#include <array>
#include <string>

#include "art/Palette.h"
#include "content/ui/Widgets.h"
#include "engine/GameObject.h"
#include "engine/UI.h"

namespace dl::content {

namespace {

namespace pal = palette;
using namespace ui;

constexpr Vector2 kTop{0.5f, 1}, kCentre{0.5f, 0.5f}, kBottom{0.5f, 0};
constexpr Vector2 kPicture{240, 180};
constexpr float kFirstRow = -470, kRowStep = 215;
constexpr Color kSafe{0.25f, 0.7f, 0.3f, 1};
constexpr Color kWrong{0.6f, 0.08f, 0.06f, 1};
constexpr Color kDark{0.1f, 0.09f, 0.1f, 1};
constexpr Color kLane{0.2f, 0.19f, 0.19f, 1};

// The options show as a colour option does in the run: the hue at saturation 0.9 and value 0.75.
Color Hue(float h) {
    return HSVToRGB(h, 0.9f, 0.75f);
}

struct Lane {
    const char* text;
    bool safe;
    Color ink = pal::kUiText;
};

// Three lanes at the foot of a picture, each with the option over it and a strip under it that
// tells a safe lane from a wrong one.
void Lanes(GameObject& pic, const std::array<Lane, 3>& lanes) {
    for (int i = 0; i < 3; ++i) {
        const float x = static_cast<float>(i - 1) * 78;
        GameObject& lane = Image(pic, "Lane" + std::to_string(i), kBottom, {x, 52}, {70, 88}, kLane);
        Text(lane, "Option", lanes[i].text, kCentre, {0, 4}, {70, 60}, 30, lanes[i].ink);
        Image(lane, "Mark", kBottom, {0, 6}, {70, 12}, lanes[i].safe ? kSafe : kWrong);
    }
}

// The task as the banner shows it, over the lanes.
void Banner(GameObject& pic, const char* text, float size, Color ink) {
    GameObject& banner = Image(pic, "Banner", kTop, {0, -36}, {230, 66}, pal::kBanner);
    Text(banner, "Task", text, kCentre, {0, 0}, {230, 66}, size, ink);
}

// A picture, and beside it the name of what it shows over one short line about it.
GameObject& Row(GameObject& page, const std::string& name, int index, const char* title, const char* line) {
    const float y = kFirstRow - kRowStep * static_cast<float>(index);
    GameObject& pic = Image(page, name, kTop, {-340, y}, kPicture, kDark);
    UIText& head = Text(page, name + "Title", title, kTop, {150, y + 36}, {680, 70}, 50, pal::kLamp);
    head.align = TextAlign::Left;
    UIText& text = Text(page, name + "Line", line, kTop, {150, y - 34}, {680, 60}, 34, pal::kUiText);
    text.align = TextAlign::Left;
    return pic;
}

void DoorAndMonster(GameObject& pic) {
    GameObject& frame = Image(pic, "DoorFrame", kCentre, {-50, -6}, {110, 160}, pal::kDoorFrame);
    Image(frame, "Door", kCentre, {0, -6}, {86, 142}, pal::kDoor);
    // A tall pale-faced figure coming down the wrong lane, eyes lit.
    GameObject& body = Image(pic, "Figure", kCentre, {60, -24}, {54, 120}, pal::kSuit);
    GameObject& head = Image(body, "Head", kTop, {0, 22}, {42, 48}, pal::kPale);
    Image(head, "EyeL", kCentre, {-9, 4}, {9, 9}, pal::kBlood);
    Image(head, "EyeR", kCentre, {9, 4}, {9, 9}, pal::kBlood);
}

void Medals(GameObject& pic) {
    const Color colours[3] = {pal::kUiBronze, pal::kUiSilver, pal::kUiGold};
    const char* names[3] = {"Bronze", "Silver", "Gold"};
    for (int i = 0; i < 3; ++i) {
        const float lift = i == 1 ? 30 : 0;  // a podium: silver, gold in the middle, bronze
        const int order[3] = {1, 2, 0};
        GameObject& medal = Image(pic, names[order[i]], kCentre, {static_cast<float>(i - 1) * 74, lift - 10},
                                  {66, 66}, colours[order[i]]);
        medal.GetComponent<UIImage>()->sprite = "coin";
    }
}

}  // namespace

HelpPage BuildHelpPage(GameObject& canvas) {
    HelpPage h;
    GameObject& page = Cover(canvas, "HelpPage", pal::kMenuBackground);
    h.page = &page;
    Text(page, "HelpTitle", "How to play", kTop, {0, -130}, {1000, 140}, 100, pal::kUiText);
    Text(page, "HelpIntro", "Get into a safe lane before the door:", kTop, {0, -245}, {1000, 60}, 40,
         pal::kUiText);
    Text(page, "HelpKeys", "swipe, press left or right, or use the pad", kTop, {0, -305}, {1000, 60}, 40,
         pal::kUiText);

    GameObject& phrase = Row(page, "HelpPhrase", 0, "Phrase", "it names the safe lanes");
    Banner(phrase, "not left", 40, pal::kUiText);
    Lanes(phrase, {{{"", false}, {"", true}, {"", true}}});

    GameObject& colour = Row(page, "HelpColour", 1, "Colour", "match the hue");
    Banner(colour, "@", 56, Hue(0.55f));
    Lanes(colour, {{{"#", false, Hue(0.8f)}, {"&", true, Hue(0.55f)}, {"$", false, Hue(0.3f)}}});

    GameObject& digits = Row(page, "HelpDigits", 2, "Digits", "pick the same string");
    Banner(digits, "472", 44, pal::kUiText);
    Lanes(digits, {{{"472", true}, {"412", false}, {"479", false}}});

    GameObject& letters = Row(page, "HelpLetters", 3, "Letters", "pick the same letters");
    Banner(letters, "kq", 44, pal::kUiText);
    Lanes(letters, {{{"kx", false}, {"kq", true}, {"kq", true}}});

    DoorAndMonster(Row(page, "HelpDoor", 4, "The door", "monsters come down the wrong lanes"));
    Medals(Row(page, "HelpMedals", 5, "Medals", "run far for bronze, silver and gold"));

    h.close = &Button(page, "HelpClose", "Close", kBottom, {0, 150}, {520, 140}, pal::kUiButton, {});
    h.close->GetComponent<UIButton>()->onClick = [p = &page] { p->SetActive(false); };
    page.SetActive(false);
    return h;
}

}  // namespace dl::content
