#pragma once

namespace railhead {

// The log on the browser's console at its own level: information as console.log, warnings as
// console.warn, errors as console.error (the runtime's stderr, which the page shows as errors,
// then carries only what really is one). For the page's lifetime.
void logToBrowserConsole();

}  // namespace railhead
