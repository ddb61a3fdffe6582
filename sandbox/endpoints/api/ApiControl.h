#pragma once

namespace sandbox {

class SandboxServer;

// Control endpoints (below "/__sandbox/") of the request envelope, for tests:
//   POST   api/session   {userId, restricted}  signs the user in: {token}
//   DELETE api/session   {token}               signs that session out
//   POST   api/restrict  {userId, restricted}  restricts or frees the user's account
//   GET    api/requests                        the API requests seen last, decrypted:
//                                              [{method, path, params, device, userId, encrypted}]
//   DELETE api/requests                        forgets them
void registerApiControl(SandboxServer& server);

} // namespace sandbox
