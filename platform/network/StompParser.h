#pragma once

// Incremental STOMP 1.2 frame parser: bytes in, frames out, whatever the chunking (several
// frames in one message, one frame over several). Pure byte handling on Qt Core, shared by
// the client and the sandbox's broker.

#include "platform/network/StompFrame.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QList>
#include <QString>
#include <cstring>
#include <memory>
#include <type_traits>
#include <vector>

namespace platform {

// Equal bytes, told by the sizes and then the bytes themselves (a command or a header name
// given as a literal is compared inline).
inline bool sameBytes(QByteArrayView a, QByteArrayView b) {
    return a.size() == b.size() && (a.isEmpty() || std::memcmp(a.data(), b.data(), size_t(a.size())) == 0);
}

struct StompHeaderView {
    QByteArrayView name;
    QByteArrayView value;
};

// A parsed frame that points into the parser's bytes; valid only inside the callback.
// Header values are already unescaped.
struct StompFrameView {
    QByteArrayView command;
    const StompHeaderView* headerData = nullptr;
    qsizetype headerCount = 0;
    QByteArrayView body;

    const StompHeaderView* begin() const { return headerData; }
    const StompHeaderView* end() const { return headerData + headerCount; }

    // The first value of the header; a null view (data() == nullptr) when absent.
    QByteArrayView header(QByteArrayView name) const;
    bool hasHeader(QByteArrayView name) const { return header(name).data() != nullptr; }
    // Headers as text, first occurrence of each name.
    QMap<QString, QString> headerMap() const;
    StompFrame toFrame() const;
};

class StompParser {
public:
    // A peer that never ends its frame must not grow the buffer without bound.
    static constexpr qsizetype DefaultMaxFrameSize = 16 * 1024 * 1024;

    explicit StompParser(qsizetype maxFrameSize = DefaultMaxFrameSize);

    // Takes the next received bytes and calls onFrame(const StompFrameView&) for each frame
    // they complete, in order. Line feeds between frames (heart-beats) are skipped.
    // onFrame must not feed or reset this parser. Returns false once the stream is
    // malformed (a NUL in a command or header line is: it means a frame was cut short); the
    // parser then stays failed (errorString()) until reset().
    template <class OnFrame>
    bool feed(QByteArrayView data, OnFrame&& onFrame) {
        using F = std::remove_reference_t<OnFrame>;
        void* context = const_cast<void*>(static_cast<const void*>(std::addressof(onFrame)));
        return feedImpl(data, context, [](void* f, const StompFrameView& frame) {
            (*static_cast<F*>(f))(frame);
        });
    }
    // The same, appending owned frames to `out`.
    bool feed(QByteArrayView data, QList<StompFrame>& out);

    bool hasError() const { return !m_error.isEmpty(); }
    QString errorString() const { return m_error; }
    // Bytes held of a frame not yet complete.
    qsizetype bufferedSize() const { return m_buffer.size(); }
    qsizetype maxFrameSize() const { return m_maxFrameSize; }
    void reset();

private:
    using Sink = void (*)(void*, const StompFrameView&);
    bool feedImpl(QByteArrayView data, void* context, Sink sink);
    // Parses whole frames from the start of the bytes; returns how many bytes they took,
    // or -1 on a malformed frame.
    qsizetype parse(const char* data, qsizetype size, void* context, Sink sink);
    bool addHeader(const char* line, const char* lineEnd, const char* colon, bool unescape,
                   qsizetype& contentLength);
    bool fail(const QString& error);

    struct Escaped {
        qsizetype header;
        qsizetype nameOffset, nameSize, valueOffset, valueSize;
    };

    qsizetype m_maxFrameSize;
    QByteArray m_buffer;
    std::vector<StompHeaderView> m_headers;
    std::vector<Escaped> m_escaped;
    std::string m_unescaped;
    QString m_error;
};

} // namespace platform
