#pragma once
// One spelling of the coroutine library for every target (some standard
// libraries still ship it only as <experimental/coroutine>).
#if __has_include(<coroutine>) && !defined(MAZERALLY_EXPERIMENTAL_COROUTINE)
#include <coroutine>
namespace mr::co {
using std::coroutine_handle;
using std::suspend_always;
using std::suspend_never;
}  // namespace mr::co
#else
#include <experimental/coroutine>
namespace mr::co {
using std::experimental::coroutine_handle;
using std::experimental::suspend_always;
using std::experimental::suspend_never;
}  // namespace mr::co
#endif
