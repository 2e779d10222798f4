#pragma once
// The keys that text editing cares about, independent of SDL's key codes so that tests can
// inject them. Paste and Copy are the Ctrl+V and Ctrl+C shortcuts. Other keys are not reported.
namespace wf {

enum class KeyCode { Backspace, Delete, Left, Right, Home, End, Return, Escape, Paste, Copy };

}  // namespace wf
