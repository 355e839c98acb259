#pragma once
#include "render/Renderer.h"
#include <GLES3/gl3.h>
#include "platform/scene/Component.h"
