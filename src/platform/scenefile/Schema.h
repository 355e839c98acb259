#pragma once
// The registry as data: every component class with its fields (and their types) and its bound
// operations (and their arguments), for tools that write scene files.
#include "platform/scenefile/FieldCodec.h"

namespace railhead {

// {"components": {Name: {"fields": {field: {"type": ..., "required"?, "readOnly"?}},
//                        "operations": {method: [argument types]}}}, "everyComponent": {...}}
Json registrySchema();

}  // namespace railhead
