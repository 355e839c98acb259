#pragma once
#include "platform/scene/Engine.h"
#include "platform/base/Log.h"
