#pragma once

#include "foundation/livestate/LiveList.h"

#include <QList>
#include <functional>
#include <utility>

// A live keyed list the server gives page by page (closed deals, the fund flow, funding
// records, a message list): the pages read so far, as one list. A read (the refresh rule)
// reads the first page and replaces the list with it; readMore() adds the next page. A page
// that comes after a newer first page was asked for is not taken. An object a later page
// repeats (the list moved on the server meanwhile) is held once, in its first place.
//
//   LivePagedList<OVRINCapitalFlowModelzqv> flows{keyOfFlow, 20, [](unsigned page, unsigned size, auto answer) { ... }};
template <class T>
class LivePagedList : public LiveList<T> {
public:
    using KeyOf = typename LiveList<T>::KeyOf;
    // The answer to one page: whether it came, its rows and whether a page follows it.
    using PageAnswer = std::function<void(bool ok, const QList<T>& rows, bool haveNext)>;
    using PageReader = std::function<void(unsigned page, unsigned pageSize, PageAnswer answer)>;

    LivePagedList(KeyOf keyOf, unsigned pageSize, PageReader reader, QObject* parent = nullptr)
        : LiveList<T>(keyOf, [this](LiveRead read) { readFirstPage(std::move(read)); }, parent), m_keyOf(std::move(keyOf)),
          m_pageSize(pageSize), m_reader(std::move(reader)) {}

    // Whether the server holds more than the pages read.
    bool hasMore() const { return m_hasMore; }
    // The pages held.
    unsigned pages() const { return m_pages; }
    // How many page answers came back, taken or not.
    int pagesAnswered() const { return m_answered; }

    // Adds the next page (the user came to the end of the list; asked for also when the
    // server said none follows, as the list may have grown since); `done` runs once, with
    // whether it was added. Asked while a read is out, it follows that read; while a page is
    // being added, nothing more is asked for.
    void readMore(LiveState::Done done = {}) {
        if (m_readingMore) {
            if (done)
                done(false);
            return;
        }
        if (this->isReading()) {
            m_moreAfterRead.append(std::move(done));
            return;
        }
        m_readingMore = true;
        const quint64 generation = m_generation;
        const unsigned page = m_pages + 1;
        m_reader(page, m_pageSize, [this, generation, page, done = std::move(done)](bool ok, const QList<T>& rows, bool haveNext) {
            ++m_answered;
            // A first page asked for since, or the list emptied: this page is not taken.
            const bool taken = ok && generation == m_generation;
            if (generation == m_generation)
                m_readingMore = false;
            if (taken) {
                QList<T> all = this->items();
                appendNew(all, rows);
                m_pages = page;
                m_hasMore = haveNext;
                this->replace(all);
            }
            if (done)
                done(taken);
        });
    }

protected:
    void dropHeld() override {
        LiveList<T>::dropHeld();
        ++m_generation;
        m_readingMore = false;
        for (const LiveState::Done& done : std::exchange(m_moreAfterRead, {}))
            if (done)
                done(false);
        m_pages = 1;
        m_hasMore = false;
    }

private:
    void readFirstPage(LiveRead read) {
        ++m_generation;
        m_readingMore = false;
        m_reader(1, m_pageSize, [this, read = std::move(read)](bool ok, const QList<T>& rows, bool haveNext) {
            ++m_answered;
            if (ok && read.wanted()) {
                QList<T> first;
                appendNew(first, rows);
                m_pages = 1;
                m_hasMore = haveNext;
                this->replace(first);
            }
            read.finish(ok);
            // The next page asked for meanwhile, after the first one it follows.
            if (!this->isReading() && !m_moreAfterRead.isEmpty()) {
                const QList<LiveState::Done> waiting = std::exchange(m_moreAfterRead, {});
                readMore([waiting](bool added) {
                    for (const LiveState::Done& done : waiting)
                        if (done)
                            done(added);
                });
            }
        });
    }
    void appendNew(QList<T>& into, const QList<T>& rows) const {
        for (const T& row : rows) {
            const QString key = m_keyOf(row);
            bool held = false;
            for (const T& kept : std::as_const(into))
                if (m_keyOf(kept) == key) {
                    held = true;
                    break;
                }
            if (!held)
                into.append(row);
        }
    }

    KeyOf m_keyOf;
    unsigned m_pageSize;
    PageReader m_reader;
    unsigned m_pages = 1;
    bool m_hasMore = false;
    bool m_readingMore = false;
    QList<LiveState::Done> m_moreAfterRead;
    quint64 m_generation = 0;
    int m_answered = 0;
};
