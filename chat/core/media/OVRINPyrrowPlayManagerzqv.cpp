/*
 * Plays chat videos as streams of pictures, with a registry of operations by path and a queue for
 * those above the limit. checkVideoPath registers an operation and either starts or queues it; a
 * natural end or a cancel unregisters it and lets the queue move on. An operation's end runs its
 * completion block, which calls the stop callback set through reloadVideo, while a cancel stays
 * silent.
 */
#include "chat/core/media/OVRINPyrrowPlayManagerzqv.h"

#include "platform/media/VideoFrameStream.h"

OVRINVideoPlayOperationzqv::OVRINVideoPlayOperationzqv(const QString& path, VideoBlock block, QObject* parent)
    : QObject(parent), videoBlock(std::move(block)), m_path(path) {}

void OVRINVideoPlayOperationzqv::start() {
    // An operation plays once: a second start is ignored, and one cancelled while queued does not
    // open its file.
    if (m_stream || m_cancelled)
        return;
    m_stream = new platform::VideoFrameStream(m_path, this);
    // Both signals are connected before the stream starts, so no early picture or end is missed.
    connect(m_stream, &platform::VideoFrameStream::frameDecoded, this, [this](const QImage& image) {
        if (!m_cancelled && videoBlock)
            videoBlock(image, m_path);
    });
    connect(m_stream, &platform::VideoFrameStream::finished, this, [this] {
        if (m_cancelled)
            return;
        if (completionBlock)
            completionBlock();
    });
    m_stream->start();
}

// Dropping the callbacks also releases whatever they captured, without waiting for the object's
// deletion.
void OVRINVideoPlayOperationzqv::cancel() {
    m_cancelled = true;
    videoBlock = nullptr;
    stopBlock = nullptr;
    completionBlock = nullptr;
    if (m_stream)
        m_stream->cancel();
}

OVRINPyrrowPlayManagerzqv& OVRINPyrrowPlayManagerzqv::sharedInstance() {
    static OVRINPyrrowPlayManagerzqv* manager = new OVRINPyrrowPlayManagerzqv;
    return *manager;
}

OVRINVideoPlayOperationzqv* OVRINPyrrowPlayManagerzqv::ovrin_startWithLocalPath(const QString& path,
                                                                               OVRINVideoPlayOperationzqv::VideoBlock block) {
    return checkVideoPath(path, std::move(block));
}

OVRINVideoPlayOperationzqv* OVRINPyrrowPlayManagerzqv::checkVideoPath(const QString& path,
                                                                     OVRINVideoPlayOperationzqv::VideoBlock block) {
    cancelVideo(path);
    auto* operation = new OVRINVideoPlayOperationzqv(path, std::move(block), this);
    QPointer<OVRINVideoPlayOperationzqv> weak(operation);
    // A weak pointer is captured because the operation holds this callback itself and may be
    // deleted elsewhere.
    operation->completionBlock = [this, weak, path] {
        if (!weak)
            return;
        // The stop callback may start the same file again, so the entry goes first.
        if (m_videoDecode.value(path) == weak)
            m_videoDecode.remove(path);
        const OVRINVideoPlayOperationzqv::StopBlock stop = weak->stopBlock;
        // deleteLater is needed since this code runs inside a signal handled by the operation. The
        // queue moves before the stop callback: with 10 playing and one waiting, the waiting file
        // takes the freed slot and a looping file joins the queue.
        weak->deleteLater();
        startWaiting();
        if (stop)
            stop(path);
    };
    m_videoDecode.insert(path, weak);
    if (runningCount() < kMaxConcurrent)
        operation->start();
    else
        m_waiting.append(weak);
    return operation;
}

// A finished operation still reports itself as executing because its stream pointer stays set;
// leaving the registry is what frees its slot.
int OVRINPyrrowPlayManagerzqv::runningCount() const {
    int running = 0;
    for (const QPointer<OVRINVideoPlayOperationzqv>& operation : m_videoDecode)
        if (operation && operation->isExecuting())
            ++running;
    return running;
}

void OVRINPyrrowPlayManagerzqv::startWaiting() {
    while (!m_waiting.isEmpty() && runningCount() < kMaxConcurrent) {
        // Entries cancelled or deleted while waiting stay in the queue until skipped here.
        const QPointer<OVRINVideoPlayOperationzqv> next = m_waiting.takeFirst();
        if (next && !next->isCancelled())
            next->start();
    }
}

void OVRINPyrrowPlayManagerzqv::reloadVideo(OVRINVideoPlayOperationzqv::StopBlock stopBlock, const QString& path) {
    if (const QPointer<OVRINVideoPlayOperationzqv> operation = m_videoDecode.value(path))
        operation->stopBlock = std::move(stopBlock);
}

void OVRINPyrrowPlayManagerzqv::cancelVideo(const QString& path) {
    // Taken out of the registry first, so startWaiting below sees the free slot.
    const QPointer<OVRINVideoPlayOperationzqv> operation = m_videoDecode.take(path);
    if (!operation || operation->isCancelled())
        return;
    operation->cancel();
    operation->deleteLater();
    startWaiting();
}

void OVRINPyrrowPlayManagerzqv::cancelAllVideo() {
    const QList<QString> paths = m_videoDecode.keys();
    // Cleared first, or each cancel below would start a queued file only for it to be cancelled in
    // turn. The keys were copied because cancelVideo changes the hash.
    m_waiting.clear();
    for (const QString& path : paths)
        cancelVideo(path);
    m_videoDecode.clear();
}
