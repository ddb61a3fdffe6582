#pragma once

// The user's other device: a second app, in a process of its own on a data folder of its own
// (and so a keychain entry and a session of its own), signed in as the same user through its
// sign-in page the first time and kept signed in after, making one change of the user's
// objects through the app's own services, then ended. The road's own app meanwhile only hears
// of the change from the server.
//
//   const QJsonObject made = roads::onTheOtherDevice({{"do", "placePending"}, {"lots", "0.05"}, {"price", "1.08300"}});
//   const qint64 orderId = made.value("orderId").toInteger();

#include <QJsonObject>

namespace roads {

// The changes the other device makes:
//   placePending  {lots, price}          a buy-limit pending order on EURUSD; answers {orderId}
//   cancelPending {orderId}
//   openPosition  {lots, price}          a market buy on EURUSD; answers {orderId}
//   closePosition {orderId}              the whole position
//   withdraw      {money}                a withdrawal to the user's first beneficiary; answers {withdrawNo}
//   undoWithdrawal {withdrawNo}
//   cancelRemit   {remitId}              a bank-transfer deposit order cancelled
//   openDemo      {}                     the user's demo account opened
//   claimCoupon   {id}                   a coupon of the user's claimed
//   copyOrder     {followOrderId, lots, price}  a genius's EURUSD buy copied at the market
//   addAlert      {price}                a price alert: once, when EURUSD's bid rises to the price; answers {alertId}
//   changeAlert   {alertId, price}       the alert watches the new price (once, EURUSD's bid rising), switched on
//   switchAlert   {alertId, on}          the alert switched on or off
//   deleteAlert   {alertId}
//   sendChat      {chatId, imUserIdTo, userIdTo, content}
//                                        a text in the user's private conversation; answers {id}
// The user is the one the road registered (its noted "email"). Fails the test (and answers
// nothing) when the other device could not make the change.
QJsonObject onTheOtherDevice(QJsonObject act);

} // namespace roads
