#pragma once

namespace sandbox {

class SandboxServer;

// The playback room's side of the live API: the recordings, the watch rewards and the
// quiz.
//
//   GET  /media/live/*            the recording of a past broadcast (PlaybackMedia)
//   GET  /live/rewardProgress     recordId   {rewardList: [{time, rewardCashBack, status}],
//                                 totalWatchTime (ms), answerRewardCashback, trueAnswerCount,
//                                 questionReward}; signed out: nothing watched
//   POST /live/receiveWatchReward (signed in) recordId, time (the step's minutes): the step's
//                                 cash back is booked once on the user's trading account
//                                 ("LIVE_REWARD"); a step received before, not reached yet or
//                                 paid by the quiz is refused
//   GET  /live/questionList       recordId   [{id, liveRecordId, sort, questionName,
//                                 options: [{option, content}]}]; the right answer, the
//                                 explanation and the user's choice ("answer", "analyze",
//                                 "userAnswer") only once the user has submitted
//   POST /live/submitAnswer       (signed in) recordId, answerList (JSON text of
//                                 [{questionId, chooseAnswer}]), once per user and record,
//                                 from the record's answer time on: {cashback, trueCount};
//                                 a fully right quiz pays questionReward on the ledger
//
// Control endpoints (below "/__sandbox/"):
//   POST live/watch     userId, recordId, seconds   adds watched time
//   POST live/playback  recordId, (videoUrl), (answerTime)   sets the recording and the
//                       quiz's opening time of a record
//   GET  live/rewards   userId, recordId   the progress as the user would read it
void registerLivePlaybackApi(SandboxServer& server);

} // namespace sandbox
