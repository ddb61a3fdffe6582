#pragma once

namespace sandbox {

class SandboxServer;

// The live rooms. A record: {id, columnId, title, subheading, coverImage, liveTime,
// answerTime (milliseconds as text), startTime, endTime (milliseconds), status (LIVING,
// NOTICE, END), videoUrl, pageviews, subscribeFlag, supportCount, supportFlag,
// repeatableSupportCount, commentCount, teacherId, liveTeacher, liveTeacherAvatar,
// banStatus, categoryList}; pictures are addresses on this server.
//
//   GET  /live/recordDetail     recordId                       record
//   GET  /live/livingList       (accountId)                    [live-now item]
//   GET  /live/columnList                                      [announced broadcast]
//   GET  /live/playbackList     pageNo, pageSize, (columnId)   {list: [record], haveNext}
//   GET  /live/indexInfo                                       {id, liveTeacherAvatar, status}
//   GET  /live/zegoToken        {userId, userName, zegoToken}: a room token of the
//                               signed-in user, or of a new guest without a session; it
//                               serves the first room it enters only, and signing out
//                               ends the user's tokens and room connections
//   POST /live/addPageviews     recordId
//   POST /live/orderColumn      (signed in) columnId, orderFlag
//   POST /live/uploadLiveInfo   (signed in) recordId (a broadcast there is), direction (IN,
//                               OUT, HEARTBEAT), time (ms): a presence report
//   POST /live/repeatSupport    (signed in) recordId            one like more
//   POST /mission/finishViewMission (signed in) missionName (WATCH_LIVE)
//   GET  /live/getWaitMicCount  roomId                          viewers waiting for the microphone
//   GET  /live/getInMicUser     roomId                          {userId, nickname, profilePhoto,
//                                                               micRecordId} of the co-host, or null
//   POST /live/mic/apply        (signed in) roomId              {micRecordId}
//   POST /live/mic/cancel       (signed in) micRecordId         the user's own waiting application
//   POST /live/mic/end          (signed in) micRecordId         the user's own application or turn
//   GET  /im/houseMasterFlag    (signed in)                     whether the user hosts rooms
//   the room chat and gifts: LiveChatApi.h
//
// The rooms' media ("/webSocket/rtc") is LiveRooms. The teacher's decisions on the
// microphone reach the viewer as mic events {micRecordId, fromUserId, toUserId, timestamp,
// status} on "/queue/mic_<user id>" of "/webSocket/im".
//
// Control endpoints (below "/__sandbox/"), which play the teacher and set rooms up:
//   POST live/record    the fields of a record (id optional)   the record as stored
//   POST live/start     recordId          on air: LIVING, the teacher's stream in the room
//   POST live/stop      recordId          off air: END, the streams leave the room
//   POST live/mic       micRecordId, action (ACCEPT, REJECT, END, CLOSE_MIC, OPEN_MIC)
//                       the teacher decides; the viewer gets the mic event
//   GET  live/mic       roomId            the room's applications
//   GET  live/room      roomId            {clients: [{userId, playing, publishing}], streams, teacherMedia}
//   POST live/host      userId, on        makes the user a house master (or not)
//   GET  live/presence  userId            the user's presence reports
void registerLiveApi(SandboxServer& server);

} // namespace sandbox
