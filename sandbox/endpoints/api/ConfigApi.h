#pragma once

namespace sandbox {

class SandboxServer;

// The app's configuration endpoints. Switches are kept per user, in memory, for the life of
// the process, starting from the back end's defaults; a user's region is kept with the user
// in the database (a restart keeps it).
// Parameters come decrypted from the request envelope; the user is the one the envelope
// found for the bearer token (none: signed out). The switch calls need a signed-in user.
//
//   GET /common/switch/getSwitchList   types=A,B   [{type, status}] of the known types asked
//   GET /common/switch/getSwitch       type=A      {type, status}
//   PUT /common/switch/updateSwitch    type, status "ENABLE"|"DISABLE"
//   PUT /common/switch/updateSwitchList types=A,B, status (all or nothing)
//   GET /front/common/config           keys=a,b    {key: value} of the known keys asked
//   GET /front/common/text             keys=a,b    {list: [{key, value}]} in the device's
//                                                  language ("locale" of "GeneralParam")
//   GET /front/common/support          the channels of the user's (or device's) region
//   GET /user/region                   {code, desc, phoneCode} of the user, or of the device
//                                      ("sysRegion" of "GeneralParam") when signed out
//
// Control endpoints (below "/__sandbox/"), for tests:
//   GET  config/switches  user=u      the user's switch states
//   POST config/region    {user, code, desc, phoneCode}  sets the user's region; desc and
//                         phoneCode not given come from the back end's country table (a
//                         name or calling code given is kept in memory only)
void registerConfigApi(SandboxServer& server);

} // namespace sandbox
