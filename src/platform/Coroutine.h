#pragma once

// The coroutine library under one name: libstdc++ and current libc++ have <coroutine>, the
// libc++ of the web compiler only <experimental/coroutine>.
#if __has_include(<coroutine>)
#include <coroutine>
namespace platform::coro {
using std::coroutine_handle;
using std::suspend_always;
}  // namespace platform::coro
#else
#include <experimental/coroutine>
// Its clang warns at every co_await that these names are going away; this library has no others.
#pragma clang diagnostic ignored "-Wdeprecated-experimental-coroutine"
namespace platform::coro {
using std::experimental::coroutine_handle;
using std::experimental::suspend_always;
}  // namespace platform::coro
#endif
