#pragma once

namespace sandbox {

class SandboxServer;

// What the H5 pages call on the back end: "/h5/echo" reads a request as the API reads
// every request (device header, bearer token, encrypted fields) and answers what it
// read, so a page can show that the parameters the app encrypted for it arrive.
void registerWebApi(SandboxServer& server);

} // namespace sandbox
