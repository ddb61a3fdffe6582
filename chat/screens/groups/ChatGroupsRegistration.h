#pragma once

// Registers the chat settings and group pages by their class names, so that the
// conversation screen's settings button and the message centre's menu can open them.
void ovrin_registerChatGroupClasses();
