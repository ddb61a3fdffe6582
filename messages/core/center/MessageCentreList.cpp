#include "messages/core/center/MessageCentreList.h"

#include "messages/core/center/OVRINMessageNetServicezqv.h"
#include "messages/core/center/OVRINMessageTypeModelzqv.h"
#include "platform/core/Guarded.h"

#include <QSet>
#include <algorithm>

namespace {

using Messages = QList<OVRINMessageListModelzqv>;

qint64 highestIdOf(const Messages& messages) {
    qint64 highest = 0;
    for (const OVRINMessageListModelzqv& message : messages)
        highest = std::max(highest, message.idField);
    return highest;
}

// The held messages with those given, each once, newest first by the server's order (ids).
Messages joinedById(const Messages& held, const Messages& given) {
    Messages out;
    QSet<qint64> ids;
    for (const Messages* part : {&given, &held})
        for (const OVRINMessageListModelzqv& message : *part)
            if (!ids.contains(message.idField)) {
                ids.insert(message.idField);
                out.append(message);
            }
    std::stable_sort(out.begin(), out.end(), [](const OVRINMessageListModelzqv& one, const OVRINMessageListModelzqv& other) {
        return one.idField > other.idField;
    });
    return out;
}

} // namespace

MessageCentreList::MessageCentreList(QString type, std::function<void()> listed, QObject* parent)
    : LiveList<OVRINMessageListModelzqv>(&MessageCentreList::key, [this](LiveRead read) { readNewer(std::move(read)); },
                                         parent),
      m_type(std::move(type)), m_listed(std::move(listed)) {}

bool MessageCentreList::isNotices() const { return m_type == OVRINMessageTypeModelzqv::kCodeNotice; }

void MessageCentreList::dropHeld() {
    LiveList<OVRINMessageListModelzqv>::dropHeld();
    ++m_generation;
    m_hasOlder = false;
    m_loadingOlder = false;
}

qint64 MessageCentreList::newestId() const { return highestIdOf(items()); }

void MessageCentreList::readNewer(LiveRead read) {
    if (!items().isEmpty()) {
        readNewerFrom(std::move(read), newestId(), {});
        return;
    }
    const quint64 generation = m_generation;
    auto answer = platform::guarded(this, [this, read, generation](const OVRINResponseResultzqv& result) {
        const std::optional<Messages> page = result.responseListOf<OVRINMessageListModelzqv>();
        if (page && read.wanted() && generation == m_generation) {
            m_hasOlder = result.haveNext;
            replace(joinedById(items(), *page));
            if (!page->isEmpty() && m_listed)
                m_listed();
        }
        read.finish(page.has_value());
    });
    const OVRINModelClass rows = OVRINModelClass::of<OVRINMessageListModelzqv>();
    if (isNotices())
        OVRINMessageNetServicezqv::getNoticeListWithPageNo(1, kPageSize, rows, std::move(answer));
    else
        OVRINMessageNetServicezqv::getMessageListWithType(m_type, 1, kPageSize, rows, std::move(answer));
}

void MessageCentreList::readNewerFrom(LiveRead read, qint64 afterId, Messages fresh) {
    const quint64 generation = m_generation;
    auto answer = platform::guarded(this, [this, read, generation, fresh](const OVRINResponseResultzqv& result) {
        const std::optional<Messages> page = result.responseListOf<OVRINMessageListModelzqv>();
        if (!page || !read.wanted() || generation != m_generation) {
            read.finish(page.has_value());
            return;
        }
        // Each answer holds the oldest of those after the id: the next one follows it.
        const Messages newer = *page + fresh;
        if (result.haveNext && !page->isEmpty()) {
            readNewerFrom(read, highestIdOf(*page), newer);
            return;
        }
        placeNewer(newer);
        read.finish(true);
    });
    if (isNotices())
        OVRINMessageNetServicezqv::getNoticeListAfterId(afterId, kPageSize, std::move(answer));
    else
        OVRINMessageNetServicezqv::getMessageListAfterId(m_type, afterId, kPageSize, std::move(answer));
}

void MessageCentreList::placeNewer(const Messages& newestFirst) {
    if (newestFirst.isEmpty()) {
        // Nothing new: what is held is as the server has it.
        touch();
        return;
    }
    replace(joinedById(items(), newestFirst));
    if (m_listed)
        m_listed();
}

void MessageCentreList::loadOlder(std::function<void(bool)> done) {
    if (m_loadingOlder || !m_hasOlder) {
        if (done)
            done(false);
        return;
    }
    m_loadingOlder = true;
    const quint64 generation = m_generation;
    // Before the oldest held, by id: what came meanwhile moves nothing.
    qint64 oldest = 0;
    for (const OVRINMessageListModelzqv& message : items())
        oldest = oldest == 0 ? message.idField : std::min(oldest, message.idField);
    auto answer = platform::guarded(this, [this, generation, done](const OVRINResponseResultzqv& result) {
        if (generation != m_generation) {
            if (done)
                done(false);
            return;
        }
        m_loadingOlder = false;
        const std::optional<Messages> older = result.responseListOf<OVRINMessageListModelzqv>();
        if (older) {
            m_hasOlder = result.haveNext;
            replace(joinedById(items(), *older));
            if (!older->isEmpty() && m_listed)
                m_listed();
        }
        if (done)
            done(older.has_value());
    });
    if (isNotices())
        OVRINMessageNetServicezqv::getNoticeListBeforeId(oldest, kPageSize, std::move(answer));
    else
        OVRINMessageNetServicezqv::getMessageListBeforeId(m_type, oldest, kPageSize, std::move(answer));
}
