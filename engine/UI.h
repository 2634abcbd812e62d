#pragma once
// Screen-space UI: rectangles, texts, images, buttons, and their layout.
#include "engine/UIButton.h"
#include "engine/UIImage.h"
#include "engine/UIRect.h"
#include "engine/UISystem.h"
#include "engine/UIText.h"
