#pragma once

// Gives the user session the IM identity in use for its information refresh.
void ovrin_installChatUserInfoSource();
