#pragma once
// Everything sound: clips, sources and one-shots.
#include "engine/AudioClip.h"
#include "engine/AudioSource.h"
#include "engine/AudioSystem.h"
