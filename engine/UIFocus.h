#pragma once
// Menus by keys and pad: arrows, WASD or the pad's directions move a visible focus between the
// buttons a pointer could press, Enter, Space or the pad's A press the focused one, Escape or the
// pad's B press the top panel's way back. Presses go through the pointer, as a tap would, so what
// covers a button covers it for the keys too.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/Component.h"
#include "engine/Input.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/UIButton.h"
#include "engine/UIRect.h"

namespace dl {

class UIFocus : public Component {
public:
    // A panel whose buttons the focus visits while it is shown. Later scopes sit on top: the way back
    // and the first focus come from the last one shown.
    struct Scope {
        GameObject* root = nullptr;
        GameObject* first = nullptr;  // focused when the panel comes up; the top-left button if null
        GameObject* back = nullptr;   // pressed by Escape or B; none if null
        Ref<UIButton> last{};         // where the focus was when the panel was last left
        // The first Escape or B only takes the focus to the way back, the next presses it: for a
        // panel where a stray press would throw something away.
        bool backFocusesFirst = false;
    };
    std::vector<Scope> scopes;
    Color color{1, 0.85f, 0.4f, 1};
    float thickness = 10, margin = 14;  // reference units

    void Awake() override;
    void Start() override;
    void Update() override;

    UIButton* focused() const { return focused_.get(); }
    // The focus is drawn: keys or the pad have been used since the pointer last pressed a panel.
    bool shown() const;
    GameObject* frame() const { return frame_; }

private:
    enum class Move { None, Up, Down, Left, Right };
    static Move MoveOf(const Input& in);
    void Collect();
    bool Reachable(UIButton& b) const;
    Vector2 CentreOf(const UIButton& b) const;
    // The top panel was not shown when this was last asked; keeps what each panel showed.
    bool TopCameUp();
    Scope* TopScope();
    Scope* ScopeOf(const UIButton& b);
    // Where the focus starts over: after its panel went away, back to the latest focus still there;
    // else the top panel's last, first or top-left button.
    UIButton* DefaultButton(bool back);
    bool PanelWentAway() const;
    UIButton* Neighbour(UIButton& from, Move m) const;
    void Focus(UIButton* b);
    void Press(UIButton& b);
    void PlaceFrame();

    bool keys_ = false;  // the keys have the focus
    Ref<UIButton> focused_;
    static constexpr size_t kMaxScopes = 16;
    bool wasShown_[kMaxScopes] = {};
    // When each panel last had the focus, counted in focus moves.
    uint64_t focusedAt_[kMaxScopes] = {};
    uint64_t focusings_ = 0;
    size_t focusedScope_ = SIZE_MAX;  // the panel of the latest focus
    std::vector<UIButton*> candidates_;
    GameObject* frame_ = nullptr;
    GameObject* bars_[4] = {};
    // A press of ours is under way: released at this point in the next frame.
    bool releasing_ = false;
    Vector2 pressAt_;
};

}  // namespace dl
