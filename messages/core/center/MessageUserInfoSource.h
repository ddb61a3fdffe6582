#pragma once

// Gives the user session the message centre's unread check for its unread recount.
void ovrin_installMessageUserInfoSource();
