#pragma once
// Planted for scripts/check-names, which must refuse both lines below.
using Arrival = std::function<void()>;
struct TmArrival {};
