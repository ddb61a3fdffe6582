#pragma once

// Steps more than one road takes, as a user takes them.

#include "tests/app/roads/RoadApp.h"

#include <QString>

namespace roads {

inline const QString kTradingPassword = QStringLiteral("Secret-123");

// The market stands still at a known price, so that what the screens show can be read.
void holdEurUsdAt(const RoadSandbox& sandbox, const QString& bid);
// Home's "Register": the e-mail tab, the address, the code the back end "sent", a password;
// back on Home with the greeting of the demo funds.
void registerByEmail(RoadApp& app, const RoadSandbox& sandbox, const QString& email);
// The Trade tab of a new user: "Open demo account", its sheet, "Go to trading", and the
// Markets tab's first-visit guide closed by its cross.
void openTheDemoAccount(RoadApp& app);
// The Markets tab's first-visit guide, closed by its cross.
void closeTheMarketsGuide(RoadApp& app);
// The Trade tab of a new user: "Open live account", the leverage offered first, the
// agreements accepted, "Claim and trade", and the Markets tab's first-visit guide closed. The
// account waits for the review of an identity.
void openALiveAccount(RoadApp& app);
// The reviewer approves an identity the user submitted.
void approveTheIdentity(const RoadSandbox& sandbox, const QString& userId);
// A launch after the first lays the advertisement the back end offered over Home: "Skip".
void skipTheLaunchAdvertisementIfShown(RoadApp& app);
// A new address each call.
QString newEmail();

} // namespace roads
