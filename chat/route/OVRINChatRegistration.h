#pragma once

// Registers the chat's route classes (the chat detail handler and, until the conversation
// screen is part of the app, its stand-in under the screen's name) and installs what the
// chat's cores ask of the screens (the microphone permission alert). Also starts sending
// the messages left waiting in the outbox. Called once at start-up.
void ovrin_registerChatClasses();
