// Reads arbitrary bytes as what a client sends the back end's HTTP server: the head is
// found and parsed as the connection does it, then the body (what follows, cut to the
// Content-Length) is read into parameters and parts. Nothing may fail hard, and what is
// parsed must hold together.
#include "fuzz/FuzzCheck.h"
#include "sandbox/transport/http/HttpRequest.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace {

using fuzz::check;

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QByteArray input(reinterpret_cast<const char*>(data), qsizetype(size));
    sandbox::HttpLimits limits;
    limits.maxFieldBytes = 64 * 1024;
    limits.maxParts = 16;
    // The blank line is looked for as the bytes come: in two steps it is found where it is
    // found at once.
    qsizetype consumed = 0, consumedInSteps = 0;
    const qsizetype end = sandbox::requestHeadSize(input, 0, &consumed);
    const qsizetype half = input.size() / 2;
    qsizetype endInSteps = sandbox::requestHeadSize(input.left(half), 0, &consumedInSteps);
    if (endInSteps < 0)
        endInSteps = sandbox::requestHeadSize(input, half, &consumedInSteps);
    check(end == endInSteps && (end < 0 || consumed == consumedInSteps));
    if (end < 0)
        return 0;
    check(end < consumed && consumed <= input.size());

    sandbox::HttpRequest request;
    if (sandbox::parseRequestHead(input.left(end), &request) != 0)
        return 0;
    check(request.path.startsWith(u'/'));
    check(!request.method.isEmpty() && request.version.startsWith("HTTP/1."));
    for (const auto& header : std::as_const(request.headers))
        check(!header.first.isEmpty() && !header.first.contains(':') && !header.first.contains('\n'));

    bool ok = false;
    const qint64 length = request.header("Content-Length").toLongLong(&ok);
    request.body = input.mid(consumed, ok && length >= 0 ? qsizetype(length) : 0);
    const sandbox::BodyParse parse = request.parseBody(limits);
    if (parse != sandbox::BodyParse::Ok)
        return 0;
    check(request.parts.size() <= limits.maxParts);
    for (const sandbox::MultipartPart& part : std::as_const(request.parts))
        check(part.data.size() <= request.body.size());
    (void)request.arguments();
    return 0;
}
