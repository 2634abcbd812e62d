#pragma once
// Presentation state for the front end: shapes with colours, lights, the camera.
#include "engine/Camera.h"
#include "engine/Light.h"
#include "engine/MeshRenderer.h"
