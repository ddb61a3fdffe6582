// Frame handling checked against the examples of the STOMP 1.2 protocol text.
#include "platform/network/StompParser.h"

#include <gtest/gtest.h>

using namespace platform;

namespace {

// Bytes of a literal, NULs included.
template <size_t N>
QByteArray bytes(const char (&text)[N]) {
    // N counts the NUL that the language adds to a literal, so N - 1 drops that one and keeps the
    // \0 written out at the end, which is the frame's own terminator.
    return QByteArray(text, N - 1);
}

// Feeds everything in one call to a new parser. Frames finished before a failure are returned too,
// so a caller that cares about failure has to pass ok.
QList<StompFrame> parseAll(QByteArrayView bytes, bool* ok = nullptr) {
    StompParser parser;
    QList<StompFrame> frames;
    const bool fine = parser.feed(bytes, frames);
    if (ok)
        *ok = fine;
    return frames;
}

// Keeps the order and any repeated names, both of which count when frames are compared. The
// strings end at their first NUL, so tests that need a NUL in a header build the StompHeader
// directly.
QList<StompHeader> headers(std::initializer_list<std::pair<const char*, const char*>> list) {
    QList<StompHeader> out;
    for (const auto& [name, value] : list)
        out.append(StompHeader{name, value});
    return out;
}

// Exactly 170 bytes long, the number in the content-length of the example that uses it. A change
// to this text has to change that header in both the wire bytes and the expected frame.
const QByteArray kErrorBody =
    "The message:\n-----\nMESSAGE\ndestined:/queue/a\nreceipt:message-12345\n\nHello queue a!\n"
    "-----\nDid not contain a destination header, which is REQUIRED\nfor message propagation.\n";

// Pairs the bytes as received with the frame they should become, headers already unescaped.
struct ExampleCase {
    const char* name;
    QByteArray wire;
    StompFrame expected;
};

} // namespace

TEST(StompFrame, ParsesTheProtocolExamples) {
    // Beyond the plain examples, the rows fix the finer rules. In a MESSAGE, \c becomes a colon, a
    // doubled backslash a single one, and \n and \r the line characters, in names as well as
    // values. CONNECT keeps its backslashes, and "passcode:x:y" splits at its first colon only.
    // With content-length 5, the NULs inside "a\0b\0c" are body and the sixth byte ends the frame.
    const QList<ExampleCase> cases = {
        {"connect", bytes("CONNECT\naccept-version:1.2\nhost:stomp.github.org\n\n\0"),
         StompFrame("CONNECT", headers({{"accept-version", "1.2"}, {"host", "stomp.github.org"}}))},
        {"connected", bytes("CONNECTED\nversion:1.2\n\n\0"),
         StompFrame("CONNECTED", headers({{"version", "1.2"}}))},
        {"send", bytes("SEND\ndestination:/queue/a\ncontent-type:text/plain\n\nhello queue a\n\0"),
         StompFrame("SEND", headers({{"destination", "/queue/a"}, {"content-type", "text/plain"}}),
                    "hello queue a\n")},
        {"subscribe", bytes("SUBSCRIBE\nid:0\ndestination:/queue/foo\nack:client\n\n\0"),
         StompFrame("SUBSCRIBE", headers({{"id", "0"}, {"destination", "/queue/foo"}, {"ack", "client"}}))},
        {"message",
         bytes("MESSAGE\nsubscription:0\nmessage-id:007\ndestination:/queue/a\n"
                    "content-type:text/plain\n\nhello queue a\0"),
         StompFrame("MESSAGE",
                    headers({{"subscription", "0"}, {"message-id", "007"}, {"destination", "/queue/a"},
                             {"content-type", "text/plain"}}),
                    "hello queue a")},
        {"receipt", bytes("RECEIPT\nreceipt-id:message-12345\n\n\0"),
         StompFrame("RECEIPT", headers({{"receipt-id", "message-12345"}}))},
        {"error with content-length",
         "ERROR\nreceipt-id:message-12345\ncontent-type:text/plain\ncontent-length:170\n"
         "message:malformed frame received\n\n" + kErrorBody + QByteArray(1, '\0'),
         StompFrame("ERROR",
                    headers({{"receipt-id", "message-12345"}, {"content-type", "text/plain"},
                             {"content-length", "170"}, {"message", "malformed frame received"}}),
                    kErrorBody)},
        {"disconnect", bytes("DISCONNECT\nreceipt:77\n\n\0"),
         StompFrame("DISCONNECT", headers({{"receipt", "77"}}))},
        {"crlf line ends", bytes("MESSAGE\r\nsubscription:1\r\n\r\nx\0"),
         StompFrame("MESSAGE", headers({{"subscription", "1"}}), "x")},
        {"escaped headers", bytes("MESSAGE\ndestination:/a\\cb\\\\c\nline\\nbreak:car\\rriage\n\n\0"),
         StompFrame("MESSAGE", headers({{"destination", "/a:b\\c"}, {"line\nbreak", "car\rriage"}}))},
        {"connect is not unescaped", bytes("CONNECT\nlogin:a\\cb\npasscode:x:y\n\n\0"),
         StompFrame("CONNECT", headers({{"login", "a\\cb"}, {"passcode", "x:y"}}))},
        {"empty value", bytes("MESSAGE\nempty:\n\n\0"), StompFrame("MESSAGE", headers({{"empty", ""}}))},
        {"nul inside a counted body", bytes("SEND\ncontent-length:5\n\na\0b\0c\0"),
         StompFrame("SEND", headers({{"content-length", "5"}}), bytes("a\0b\0c"))},
        {"empty counted body", bytes("SEND\ncontent-length:0\n\n\0"),
         StompFrame("SEND", headers({{"content-length", "0"}}))},
    };
    for (const ExampleCase& c : cases) {
        SCOPED_TRACE(c.name);
        bool ok = false;
        const QList<StompFrame> frames = parseAll(c.wire, &ok);
        EXPECT_TRUE(ok);
        // An ASSERT, because first() on an empty list is not allowed.
        ASSERT_EQ(frames.size(), 1);
        EXPECT_EQ(frames.first(), c.expected);
    }
}

TEST(StompFrame, RepeatedHeaderKeepsTheFirstValue) {
    // Both views of the headers, the lookup and the map, must agree on the first value. A map
    // filled by plain overwriting would end with "Hello".
    const auto frames = parseAll(bytes("MESSAGE\nfoo:World\nfoo:Hello\n\n\0"));
    ASSERT_EQ(frames.size(), 1);
    EXPECT_EQ(frames[0].header("foo"), "World");
    EXPECT_EQ(frames[0].headerMap().value("foo"), "World");

    // Only the first content-length counts too.
    const auto counted = parseAll(bytes("SEND\ncontent-length:2\ncontent-length:9\n\na\0\0"));
    // With the first length, 2, the body is "a" and a NUL, and the last NUL ends the frame. With 9
    // the parser would still be waiting for bytes, and no frame would come out.
    ASSERT_EQ(counted.size(), 1);
    EXPECT_EQ(counted[0].body, bytes("a\0"));
}

// Each broken stream is fed whole and then byte by byte, so the result does not depend on how the
// network cut it.
TEST(StompFrame, MalformedFramesFailTheStream) {
    const QList<std::pair<const char*, QByteArray>> cases = {
        {"undefined escape", bytes("MESSAGE\nfoo:a\\tb\n\n\0")},
        {"escape at line end", bytes("MESSAGE\nfoo:ab\\\n\n\0")},
        {"header without colon", bytes("MESSAGE\nfoo\n\n\0")},
        {"header without name", bytes("MESSAGE\n:foo\n\n\0")},
        {"body longer than content-length", bytes("SEND\ncontent-length:1\n\nab\0")},
        {"content-length not a number", bytes("SEND\ncontent-length:1x\n\na\0")},
        {"negative content-length", bytes("SEND\ncontent-length:-1\n\na\0")},
        {"stray carriage return", bytes("\rMESSAGE\n\n\0")},
        // A NUL ends a frame: one before the blank line means the frame was cut short, and
        // what follows must not be read as the rest of its headers.
        {"NUL cutting a header short", bytes("SEND\ndestination:/x\0SEND\ndestination:/y\n\nbody\0")},
        {"NUL in the command", bytes("SE\0ND\n\n\0")},
        {"NUL right after the command", bytes("SEND\0\n\n\0")},
        {"NUL in a header name", bytes("MESSAGE\nsub\0scription:1\n\n\0")},
        {"NUL in an escaped header", bytes("MESSAGE\nfoo:a\\cb\0\n\n\0")},
    };
    for (const auto& [name, wire] : cases) {
        SCOPED_TRACE(name);
        StompParser parser;
        QList<StompFrame> frames;
        // The stream fails as a whole and hands out no partial frame. The list stays empty, which
        // the later checks on the same list rely on.
        EXPECT_FALSE(parser.feed(wire, frames));
        EXPECT_TRUE(parser.hasError());
        EXPECT_FALSE(parser.errorString().isEmpty());
        EXPECT_TRUE(frames.isEmpty());
        // The same, a byte at a time.
        StompParser bytewise;
        bool ok = true;
        // Stops at the first refusal, since the fault may be found well before the last byte: with
        // content-length 1 the "b" of "ab" already stands where the NUL belongs.
        for (qsizetype at = 0; at < wire.size() && ok; ++at)
            ok = bytewise.feed(QByteArrayView(wire).sliced(at, 1), frames);
        EXPECT_FALSE(ok);
        EXPECT_TRUE(frames.isEmpty());
        // A failed stream stays failed until reset.
        EXPECT_FALSE(parser.feed(bytes("RECEIPT\n\n\0"), frames));
        parser.reset();
        EXPECT_TRUE(parser.feed(bytes("RECEIPT\n\n\0"), frames));
        // The list is shared by all the feeds above, so a size of 1 also shows that the refused
        // RECEIPT before the reset left nothing behind.
        EXPECT_EQ(frames.size(), 1);
    }
}

TEST(StompFrame, JoinedSplitAndHeartBeatBytesGiveTheSameFrames) {
    // Line ends between frames are heart-beats and yield nothing, with or without a carriage
    // return. The first frame's body is three NULs by its content-length, and only the fourth NUL
    // ends it.
    const QByteArray stream = bytes("\n\r\nMESSAGE\nsubscription:sub-0\ncontent-length:3\n\n\0\0\0\0\n") +
                              bytes("MESSAGE\r\nsubscription:sub-1\r\nescaped:a\\cb\r\n\r\n{\"bid\":\"1.2\"}\0") +
                              bytes("\n\n\nRECEIPT\nreceipt-id:77\n\n\0\r\n");
    const QList<StompFrame> expected = {
        StompFrame("MESSAGE", headers({{"subscription", "sub-0"}, {"content-length", "3"}}), QByteArray(3, '\0')),
        StompFrame("MESSAGE", headers({{"subscription", "sub-1"}, {"escaped", "a:b"}}), "{\"bid\":\"1.2\"}"),
        StompFrame("RECEIPT", headers({{"receipt-id", "77"}})),
    };
    EXPECT_EQ(parseAll(stream), expected);

    // A step of 1 puts a cut at every position, including between \r and \n and inside an escape.
    // A step of 50 ends the first piece after two of the three NULs of the first body, so the
    // count of bytes still due must survive between feeds.
    for (qsizetype step : {1, 2, 3, 7, 16, 50}) {
        SCOPED_TRACE(step);
        StompParser parser;
        QList<StompFrame> frames;
        // The last piece is shortened by the min, since sliced must not reach past the end of the
        // stream.
        for (qsizetype at = 0; at < stream.size(); at += step)
            ASSERT_TRUE(parser.feed(QByteArrayView(stream).sliced(at, std::min(step, stream.size() - at)), frames));
        EXPECT_EQ(frames, expected);
        // The stream ends in a heart-beat, so nothing may be left waiting as the start of a
        // further frame.
        EXPECT_EQ(parser.bufferedSize(), 0);
    }
}

// The callback form of feed hands out views instead of building frames. Unescaping makes a header
// shorter than its bytes on the wire, and the views must show the short form.
TEST(StompFrame, ViewsPointAtUnescapedHeadersWhileParsing) {
    StompParser parser;
    int seen = 0;
    // The 50 bytes include the closing NUL, which the constructor would lose without a length.
    // Doubled backslashes in the source are single ones on the wire.
    const QByteArray wire("MESSAGE\na\\cb:c\\\\d\nplain:x\nsubscription:s\\n1\n\nbody\0", 50);
    ASSERT_TRUE(parser.feed(wire, [&](const StompFrameView& frame) {
        ++seen;
        EXPECT_EQ(frame.command, "MESSAGE");
        EXPECT_EQ(frame.headerCount, 3);
        EXPECT_EQ(frame.header("a:b"), "c\\d");
        EXPECT_EQ(frame.header("plain"), "x");
        EXPECT_EQ(frame.header("subscription"), "s\n1");
        EXPECT_FALSE(frame.hasHeader("missing"));
        EXPECT_EQ(frame.body, "body");
    }));
    // The checks above run only inside the callback, so without this one a parser that never
    // called it would pass.
    EXPECT_EQ(seen, 1);
}

// The limit bounds what a peer can make the parser hold in memory, for a frame with a stated
// length and for one without.
TEST(StompFrame, OversizedFramesAreRefused) {
    StompParser parser(64);
    QList<StompFrame> frames;
    // The headers take 17 bytes, so with 40 of body the unfinished frame stands at 57, below the
    // limit of 64. The next 20 bring it to 77, and the feed fails.
    EXPECT_TRUE(parser.feed("MESSAGE\nfoo:bar\n\n" + QByteArray(40, 'x'), frames));
    EXPECT_FALSE(parser.feed(QByteArray(20, 'x'), frames));
    EXPECT_TRUE(parser.errorString().contains("larger"));
    // The bytes gathered so far are let go together with the failure and not kept until a reset.
    EXPECT_EQ(parser.bufferedSize(), 0);

    StompParser counted(64);
    // Only 26 bytes have come, well within the limit. The stated length of 1000 is enough to
    // refuse the frame before any of its body arrives.
    EXPECT_FALSE(counted.feed("SEND\ncontent-length:1000\n\n", frames));
    EXPECT_TRUE(frames.isEmpty());
}

TEST(StompFrame, EncodesWithEscapingExceptInConnectFrames) {
    // Puts a colon in a value, a backslash in a name and both line characters in a value, so that
    // each of the four escapes appears once in the encoded bytes.
    StompFrame send("SEND", headers({{"destination", "/topic/a:b"}, {"we\\ird", "line\nbreak\r"}}), "{}");
    // The name is not there yet, so the header is added at the end, as the expected bytes show.
    send.setHeader("content-length", QByteArray::number(send.body.size()));
    EXPECT_EQ(send.encode(),
              bytes("SEND\ndestination:/topic/a\\cb\nwe\\\\ird:line\\nbreak\\r\ncontent-length:2\n\n{}\0"));
    // Encoding and parsing have to undo each other, or what one client sends would not be what
    // another reads.
    EXPECT_EQ(parseAll(send.encode()), QList<StompFrame>{send});

    // CONNECT headers are literal; line breaks cannot be written and are dropped, so a value
    // cannot add a header of its own.
    const StompFrame connect("CONNECT", headers({{"host", "a:b"}, {"login", "x\r\nevil:1"}}));
    // The login value loses its \r\n and becomes "xevil:1", one harmless-looking value on one
    // line. Its colon is no trouble, as a header line splits at the first one.
    EXPECT_EQ(connect.encode(), bytes("CONNECT\nhost:a:b\nlogin:xevil:1\n\n\0"));

    // A body may hold NULs at both ends when content-length gives its size. Parsing it back gives
    // the same three bytes.
    const StompFrame binary("SEND", headers({{"content-length", "3"}}), bytes("\0\1\0"));
    EXPECT_EQ(parseAll(binary.encode()), QList<StompFrame>{binary});

    // A NUL cannot be written in a header, escaped or not; it is left out.
    const StompFrame nul("MESSAGE", {StompHeader{bytes("x\0y"), bytes("/a\0b")}});
    // Left in, the NUL would end the frame in the middle of its headers, which the parser above
    // treats as malformed.
    EXPECT_EQ(nul.encode(), bytes("MESSAGE\nxy:/ab\n\n\0"));
    const StompFrame connectNul("CONNECT", {StompHeader{"login", bytes("a\0b")}});
    EXPECT_EQ(connectNul.encode(), bytes("CONNECT\nlogin:ab\n\n\0"));
}

TEST(StompFrame, HeaderHelpers) {
    // The name "a" appears twice, with another header between, to show which of the two each
    // helper touches.
    StompFrame frame("MESSAGE", headers({{"a", "1"}, {"b", "2"}, {"a", "3"}}));
    EXPECT_TRUE(frame.hasHeader("b"));
    EXPECT_EQ(frame.header("missing", "none"), "none");
    frame.setHeader("a", "9");
    // Setting a name that exists replaces the first value in its place, the one a lookup returns.
    // The later repeat stays as it was.
    EXPECT_EQ(frame.headers[0].value, "9");
    EXPECT_EQ(frame.headers[2].value, "3");
    frame.removeHeader("a");
    // Removing takes out all the headers of that name, so the older repeat cannot come to light as
    // the new first value.
    EXPECT_EQ(frame.headers, headers({{"b", "2"}}));
}

TEST(StompHeartBeat, NegotiatesLikeTheProtocolSays) {
    // The pairs are each side's heart-beat header. The last two numbers are the intervals that our
    // side should then use.
    struct Case {
        const char* ours;
        const char* theirs;
        int send;
        int receive;
    };
    // An interval is the larger of what the one side can send and what the other wants, or 0 when
    // either of them is 0. For 5000,10000 against 20000,30000 we send every max(5000, 30000) =
    // 30000 and expect a beat every max(10000, 20000) = 20000. A header with one bad number counts
    // as 0,0 as a whole, so "x,1000" turns off both directions. Spaces around the numbers are
    // allowed.
    const Case cases[] = {
        {"5000,10000", "0,0", 0, 0},            // server wants none
        {"5000,10000", "1000,1000", 5000, 10000},
        {"5000,10000", "20000,30000", 30000, 20000},
        {"0,10000", "10000,10000", 0, 10000},     // we do not send
        {"5000,0", "10000,10000", 10000, 0},      // we do not listen
        {"5000,10000", "", 0, 0},               // header missing
        {"5000,10000", "x,1000", 0, 0},         // malformed
        {"100,200", " 50 , 150 ", 150, 200},
    };
    for (const Case& c : cases) {
        // The label joins both headers, so a failing row can be told from the others.
        SCOPED_TRACE(std::string(c.ours) + " / " + c.theirs);
        const auto ours = StompHeartBeat::parse(c.ours);
        const auto theirs = StompHeartBeat::parse(c.theirs);
        EXPECT_EQ(StompHeartBeat::sendInterval(ours, theirs), c.send);
        EXPECT_EQ(StompHeartBeat::receiveInterval(ours, theirs), c.receive);
    }
    EXPECT_EQ((StompHeartBeat{5000, 10000}.toHeader()), "5000,10000");
}
