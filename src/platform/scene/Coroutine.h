#pragma once
// The desktop compiler has <coroutine>; the web toolchain's library still ships only the
// experimental header. Everything else names coro:: and never cares which one it got.
#if __has_include(<coroutine>)
#include <coroutine>
namespace railhead::coro {
using std::coroutine_handle;
using std::suspend_always;
using std::suspend_never;
}  // namespace railhead::coro
#else
#include <experimental/coroutine>
namespace railhead::coro {
using std::experimental::coroutine_handle;
using std::experimental::suspend_always;
using std::experimental::suspend_never;
}  // namespace railhead::coro
#endif
