#pragma once

// Registers the chat's route classes (the chat detail handler and the conversation screen)
// and installs what the chat's cores ask of the screens (the microphone permission alert). Also starts sending
// the messages left waiting in the outbox and makes the new-message socket, which connects
// at the trading-account manager's next report and sends the outbox again on every fresh
// subscription. Called once at start-up.
void ovrin_registerChatClasses();
