#pragma once

namespace platform {

// Prepares the process for the web engine. Must run before the application object is
// made (main() of the app and of the test programs), since the engine reads these
// settings once when it starts:
// - running as root (containers, CI), Chromium refuses to start its sandboxed renderer
//   processes unless its sandbox is switched off, so it is switched off then; an explicit
//   QTWEBENGINE_DISABLE_SANDBOX in the environment wins;
// - the web views share the GL contexts of the app's windows, which the engine asks to
//   be set before the application starts.
void prepareWebEngineEnvironment();

} // namespace platform
