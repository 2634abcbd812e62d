/*
 * A clickable component that holds its callback and stays out of per-frame updates; the click
 * comes from outside.
 */
#pragma once
#include <functional>

#include "engine/Component.h"

namespace dl {

class UIButton : public Component {
public:
    UIButton() { runsUpdate_ = false; }
    explicit UIButton(std::function<void()> click) : UIButton() { onClick = std::move(click); }
    std::function<void()> onClick;
    bool interactable = true;
    void Click();
};

}  // namespace dl
