#pragma once

namespace platform {

// Prepares the process for the web engine, which reads it when it starts (with the first
// web view). Runs before the application object is made (main() of the app and of the
// test programs): running as root (containers, CI), Chromium refuses to start its
// sandboxed renderer processes unless its sandbox is switched off, so it is switched off
// then; an explicit QTWEBENGINE_DISABLE_SANDBOX in the environment wins.
//
// The app asks for no OpenGL context shared by all its windows: made before the first
// screen, that context alone costs a large part of the start-up, and the engine, loaded
// later, composes its pages without it.
void prepareWebEngineEnvironment();

} // namespace platform
