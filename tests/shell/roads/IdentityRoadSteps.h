#pragma once

// Steps of the identity check, as a user takes them: the phone bound on the way, the form
// filled in (its pictures from the album), the data checked and sent; and what the back
// end's reviewer decides.

#include "tests/shell/roads/RoadApp.h"

#include <QJsonObject>
#include <QString>

namespace roads {

// The phone the road binds and the name it gives.
inline const QString kRoadPhone = QStringLiteral("7700900456");
inline const QString kRoadName = QStringLiteral("Ada Road");

// The page that binds a phone number: the number, the code the back end "sent", Confirm.
void bindThePhone(RoadApp& app, const RoadSandbox& sandbox);
// The identity form as a new user fills it in: the name, the date of birth from its
// picker, a passport, its number and every photo the region asks for, from the album
// (the pictures folder must hold a picture); then Submit, the checklist and its Submit,
// the "Submitted for review" alert confirmed.
void fillAndSubmitTheIdentityForm(RoadApp& app, const QString& documentNo);
// The form reopened after a rejection, with the answers sent before: the document number
// typed again, Submit, the checklist, the alert.
void correctAndResubmitTheIdentityForm(RoadApp& app, const QString& documentNo);
// The year wheel of the date wheels in sight, dragged by dy points: down (positive) goes
// some years back, up some years on.
void turnTheYearWheel(RoadApp& app, double dy);
// The reviewer's decision on the submission in review (a reason to reject).
void reviewTheIdentity(const RoadSandbox& sandbox, const QString& userId, const QString& result,
                       const QString& reason = {});
// The submission the back end holds: {status, rejectReason, submission}.
QJsonObject identitySubmissionOf(const RoadSandbox& sandbox, const QString& userId);

} // namespace roads
