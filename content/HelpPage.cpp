/*
 * Builds the hidden how-to-play page: a title, an intro, six rows of picture and sentence, and a
 * close button. Row places a row and returns its picture, which Banner, Lanes, DoorAndMonster or
 * Medals then fill with images and text. The pictures are fixed samples, not drawn from the task
 * generators, so a change to the rules has to be repeated here.
 */
#include "content/HelpPage.h"

#include <array>
#include <string>

#include "content/Hud.h"
#include "content/Palette.h"
#include "engine/GameObject.h"
#include "engine/UI.h"

namespace dl::content {

namespace {

namespace pal = palette;
using namespace ui;

constexpr Vector2 kTop{0.5f, 1}, kCentre{0.5f, 0.5f}, kBottom{0.5f, 0};
constexpr Vector2 kPicture{240, 180};
// Rows hang from the top of the page: row 2 sits at -440 - 2 * 212 = -864, and the last, row 5, at
// -1500. The step leaves 32 units between pictures 180 high.
constexpr float kFirstRow = -440, kRowStep = 212;
constexpr Color kSafe{0.2f, 0.5f, 0.25f, 1};
constexpr Color kWrong{0.4f, 0.07f, 0.06f, 1};
constexpr Color kDark{0.1f, 0.09f, 0.1f, 1};

// The options show as a colour option does in the run: the hue at saturation 0.9 and value 0.75.
Color Hue(float h) {
    return HSVToRGB(h, 0.9f, 0.75f);
}

struct Lane {
    const char* text;
    bool safe;
    Color ink = pal::kUiText;
};

// Three lanes at the foot of a picture, the safe ones lit, each with the option over it.
void Lanes(GameObject& pic, const std::array<Lane, 3>& lanes) {
    for (int i = 0; i < 3; ++i) {
        // Offsets of -78, 0 and 78 for left, centre and right; lanes 70 wide leave gaps of 8 and
        // fit the picture's 240.
        const float x = static_cast<float>(i - 1) * 78;
        GameObject& lane = Image(pic, "Lane" + std::to_string(i), kBottom, {x, 48}, {70, 96},
                                 lanes[i].safe ? kSafe : kWrong);
        Text(lane, "Option", lanes[i].text, kCentre, {0, 0}, {70, 60}, 30, lanes[i].ink);
    }
}

// The task as the banner shows it, over the lanes.
void Banner(GameObject& pic, const char* text, float size, Color ink) {
    GameObject& banner = Image(pic, "Banner", kTop, {0, -36}, {230, 66}, pal::kBanner);
    Text(banner, "Task", text, kCentre, {0, 0}, {230, 66}, size, ink);
}

GameObject& Row(GameObject& page, const std::string& name, int index, const std::string& line) {
    const float y = kFirstRow - kRowStep * static_cast<float>(index);
    GameObject& pic = Image(page, name, kTop, {-330, y}, kPicture, kDark);
    UIText& text = Text(page, name + "Line", line, kTop, {150, y}, {660, kPicture.y}, 46, pal::kUiText);
    text.align = TextAlign::Left;
    return pic;
}

void DoorAndMonster(GameObject& pic) {
    GameObject& frame = Image(pic, "DoorFrame", kCentre, {-50, -6}, {110, 160}, pal::kDoorFrame);
    Image(frame, "Door", kCentre, {0, -6}, {86, 142}, pal::kDoor);
    // A tall pale-faced figure coming down the wrong lane, eyes lit.
    GameObject& body = Image(pic, "Figure", kCentre, {60, -24}, {54, 120}, pal::kSuit);
    // Each piece is a child of the one it sits on, so moving the body carries head and eyes along.
    GameObject& head = Image(body, "Head", kTop, {0, 44}, {42, 48}, pal::kPale);
    Image(head, "EyeL", kCentre, {-9, 4}, {9, 9}, pal::kBlood);
    Image(head, "EyeR", kCentre, {9, 4}, {9, 9}, pal::kBlood);
}

void Medals(GameObject& pic) {
    const Color colours[3] = {pal::kUiBronze, pal::kUiSilver, pal::kUiGold};
    const char* names[3] = {"Bronze", "Silver", "Gold"};
    for (int i = 0; i < 3; ++i) {
        const float lift = i == 1 ? 30 : 0;  // a podium: silver, gold in the middle, bronze
        // Maps place to medal: 1, 2, 0 gives silver, gold, bronze from left to right, while names
        // and colours stay in rank order.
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
    Text(page, "HelpIntro",
         "At each gate, get into a safe lane before the door: swipe, or press left and right", kTop,
         {0, -270}, {980, 120}, 42, pal::kUiText);

    GameObject& phrase =
        Row(page, "HelpPhrase", 0, "Phrase: it names the safe lanes; \"not left\" keeps centre and right");
    Banner(phrase, "not left", 40, pal::kUiText);
    // The lanes stay blank because the phrase names them by place: left is wrong, centre and right
    // are safe.
    Lanes(phrase, {{{"", false}, {"", true}, {"", true}}});

    GameObject& colour = Row(page, "HelpColour", 1, "Colour: match the hue; the sign does not count");
    Banner(colour, "@", 56, Hue(0.55f));
    // The middle lane alone shares the banner's hue of 0.55, and its sign still differs from the
    // banner's.
    Lanes(colour, {{{"#", false, Hue(0.8f)}, {"&", true, Hue(0.55f)}, {"$", false, Hue(0.3f)}}});

    GameObject& digits = Row(page, "HelpDigits", 2, "Digits: pick the same string");
    Banner(digits, "472", 44, pal::kUiText);
    // Each wrong string differs from 472 in one digit.
    Lanes(digits, {{{"472", true}, {"412", false}, {"479", false}}});

    GameObject& letters =
        Row(page, "HelpLetters", 3, "Letters: pick the same letters; one is changed in the others");
    Banner(letters, "kq", 44, pal::kUiText);
    Lanes(letters, {{{"kx", false}, {"kq", true}, {"kq", true}}});

    DoorAndMonster(
        Row(page, "HelpDoor", 4, "Past the door the lanes lock, and monsters come down the wrong ones"));
    Medals(Row(page, "HelpMedals", 5,
               "A good run wins a medal: bronze, silver or gold, each rarer the more you have"));

    h.close = &Button(page, "HelpClose", "Close", kBottom, {0, 150}, {520, 140}, pal::kUiButton, {});
    // The capture holds the page's address, not a reference to a local, so it stays good after
    // this function returns.
    h.close->GetComponent<UIButton>()->onClick = [p = &page] { p->SetActive(false); };
    // Hidden until the caller activates h.page; Close hides it again without destroying it.
    page.SetActive(false);
    return h;
}

}  // namespace dl::content
