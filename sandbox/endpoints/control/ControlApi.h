#pragma once

namespace sandbox {

class SandboxServer;

// The endpoints under "/__sandbox/" through which tests look into the sandbox and inject
// faults. They answer on the control port only (SandboxServer::controlPort), and only
// requests of this machine's tools, never a web page's. Arguments come as a JSON object body, a form or the query; a value of the wrong
// kind or out of range is refused (code 400 with what is wrong), never taken as a default.
//
//   GET  ping                     the ports
//   *    echo                     the request as received (method, headers, params, parts)
//   POST reset                    no faults, brokers running, market as started
//   GET|POST|DELETE faults        list, add ({action, path, method, delayMs, status, body,
//                                 contentType, count}) or clear the HTTP faults
//   GET  stomp                    brokers, sessions and subscriptions
//   POST stomp/drop               {path, mode: abort|close|error, message} cut connections
//   POST stomp/stop|start|restart the broker side as a whole
//   POST stomp/silence            {path, on} send nothing at all (heart-beats included)
//   POST stomp/refuse             {path, message} answer CONNECT with ERROR; empty: accept
//   POST stomp/heart-beat         {path, send, receive} the offer for later CONNECTs
//   POST stomp/client-destinations {path, destinations} patterns clients may SEND to (none
//                                 by default; those the server publishes stay closed)
//   POST stomp/raw                {path, text} a raw (malformed) text message to every session
//   POST stomp/publish            {path, destination, body, headers} a MESSAGE to subscribers
//   GET|POST market               state and prices; set {running, intervalMs, groups}
//   POST market/step              {count} move and publish now
//   POST market/price             {code, bid} puts a symbol's bid at a price (decimal text with at
//                                 most the symbol's digits; the ask follows at the spread) and
//                                 publishes: the broker acts on it at once
//   POST market/trade-result      {userId, body} on the user's topic
void registerControlApi(SandboxServer& server);

} // namespace sandbox
