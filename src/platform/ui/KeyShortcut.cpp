/*
 * Registers the shortcut's key name as a scene file field.
 */
#include "platform/ui/KeyShortcut.h"

#include "platform/scenefile/Registry.h"

namespace railhead {

RAILHEAD_COMPONENT(KeyShortcut) { c.field("key", &KeyShortcut::key); }

}  // namespace railhead
