#pragma once

// Steps more than one road takes, as a user takes them.

#include "tests/shell/roads/RoadApp.h"

#include <QJsonObject>
#include <QString>
#include <functional>

namespace roads {

inline const QString kTradingPassword = QStringLiteral("Secret-123");

// The market stands still at a known price, so that what the screens show can be read.
void holdEurUsdAt(const RoadSandbox& sandbox, const QString& bid);
// Home's "Register": the e-mail tab, the address, the code the back end "sent", a password;
// back on Home with the greeting of the demo funds.
void registerByEmail(RoadApp& app, const RoadSandbox& sandbox, const QString& email);
// A new user by registerByEmail with a new address, the address and the back end's id of
// the user noted ("email", "userId") for the road's later launches. The id; empty, with the
// failure, when the registration did not go through.
QString registerANewUser(RoadApp& app, const RoadSandbox& sandbox);
// The Trade tab of a new user: "Open demo account", its sheet, "Go to trading", and the
// Markets tab's first-visit guide closed by its cross.
void openTheDemoAccount(RoadApp& app);
// The Markets tab's first-visit guide, closed by its cross.
void closeTheMarketsGuide(RoadApp& app);
// The Trade tab of a new user: "Open live account", the leverage offered first, the
// agreements accepted, "Claim and trade", and the Markets tab's first-visit guide closed. The
// account waits for the review of an identity.
void openALiveAccount(RoadApp& app);
// Me, Settings (below the lists), Sign out, and its Confirm: the signed-out Me page.
void signOut(RoadApp& app);
// "Sign in now", the e-mail tab, the address and the password; the sign-in page gone.
void signIn(RoadApp& app, const QString& email);
// The reviewer approves an identity the user submitted.
void approveTheIdentity(const RoadSandbox& sandbox, const QString& userId);
// A launch after the first lays the advertisement the back end offered over Home: its skip
// button (the text it shows in the app's language), and the advertisement gone.
void skipTheLaunchAdvertisement(RoadApp& app, const QString& skip = QStringLiteral("Skip"));
// The same where the back end may have offered none.
void skipTheLaunchAdvertisementIfShown(RoadApp& app);

// The user's live account as the back end holds it; empty when it has none.
QJsonObject liveAccountOn(const RoadSandbox& sandbox, const QString& userId);
// A box whose caption lies over its field until it is typed into: a tap on the caption,
// the typing.
void typeIntoTheBox(RoadApp& app, const QString& caption, const QString& text);
// The card form of the first deposit's 100 USD ("Add a card"): a new Visa card of this month
// typed in, Submit, the confirmation with the server's figures (100 with the card's 2.5 %),
// its Confirm. Screenshots named after `shots` ("<shots>-card.png", "<shots>-card-confirm.png").
void payTheFirst100ByANewCard(RoadApp& app, const QString& shots);

// Me's Withdraw: the channel list, Bank transfer, the amount page's cash-bonus alert, 100 USD
// with its fee, the deduction alert, then the beneficiary (a new one through its form when
// `fillANewBeneficiary` is given, else the one on file: IBAN GB33BUKB20201555555555 at
// Barclays), its summary, the confirmation: the status page. Screenshots named after `shots`.
void withdraw100ByBankTransfer(RoadApp& app, const QString& shots, const std::function<void()>& fillANewBeneficiary);

} // namespace roads
