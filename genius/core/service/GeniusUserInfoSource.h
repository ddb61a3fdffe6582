#pragma once

// Gives the user session the signed-in user's copy-trading flags for its information refresh.
void ovrin_installGeniusUserInfoSource();
