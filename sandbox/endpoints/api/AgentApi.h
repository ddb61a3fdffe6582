#pragma once

namespace sandbox {

class SandboxServer;

// The account managers: every signed-in user is looked after by the desk's manager, with
// the manager's channels (its own WhatsApp account and the official group), scores that
// follow the clients' evaluations, and one evaluation per user that the user may change.
// Evaluations, feedback and the users without a manager live in the sandbox database.
//
//   GET  /crm/agent/info                 {agentId, name, profilePhoto, workingYears, workingDays,
//                                        overallRating, attitudeRating, responseTimelyRating,
//                                        allowChange, existEvaluation, contactInfo[]}; no data
//                                        for a user whose manager was taken away
//   GET  /crm/agent/evaluation  agentId  the user's evaluation {agentId, attitudeRating, content,
//                                        image, responseTimelyRating}; no data before one
//   PUT  /crm/agent/evaluation/update    agentId, attitudeRating, content, responseTimelyRating
//                                        (ratings 0 to 5), image (optional)
//   POST /crm/agent/feedback             agentId, content, applyChangeAgent, image, verificationCode
//                                        and type (optional; a change of manager needs the code
//                                        sent to the user)
//
// Control endpoints (below "/__sandbox/"):
//   POST agent/remove   {userId}         the user has no manager from now on
//   GET  agent/feedback userId           the feedback the user sent, oldest first
void registerAgentApi(SandboxServer& server);

} // namespace sandbox
