#pragma once

#include "foundation/livestate/LiveList.h"

#include <QList>
#include <algorithm>
#include <functional>
#include <memory>
#include <utility>

// A live keyed list the server gives page by page (closed deals, the fund flow, a message
// list): the pages read so far, as one list. A read reads again every page held (at least the
// first), one after another, and takes them together; readMore() holds one page more. Each
// object is under its key: one that a later page repeats (the list moved on the server
// meanwhile) is held once.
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
        : LiveList<T>(keyOf, [this](LiveRead read) { readPages(std::move(read)); }, parent), m_keyOf(std::move(keyOf)),
          m_pageSize(pageSize), m_reader(std::move(reader)) {}

    // Whether the server holds more than the pages read.
    bool hasMore() const { return m_hasMore; }
    // The pages held (what a read reads again).
    unsigned pages() const { return m_pages; }
    // Holds one page more (the user came to the end of the list); `done` as for refresh().
    void readMore(LiveState::Done done = {}) {
        if (!m_hasMore) {
            if (done)
                done(true);
            return;
        }
        ++m_pages;
        this->refresh(RefreshCause::OwnAction, std::move(done));
    }

protected:
    void dropHeld() override {
        LiveList<T>::dropHeld();
        m_pages = 1;
        m_hasMore = false;
    }

private:
    void readPages(LiveRead read) {
        auto rows = std::make_shared<QList<T>>();
        readPage(std::move(read), 1, std::max(m_pages, 1u), rows);
    }
    void readPage(LiveRead read, unsigned page, unsigned last, std::shared_ptr<QList<T>> rows) {
        m_reader(page, m_pageSize, [this, read = std::move(read), page, last, rows](bool ok, const QList<T>& pageRows, bool haveNext) mutable {
            if (!ok || !read.wanted()) {
                read.finish(ok);
                return;
            }
            for (const T& row : pageRows) {
                const QString key = m_keyOf(row);
                if (std::none_of(rows->cbegin(), rows->cend(), [&](const T& held) { return m_keyOf(held) == key; }))
                    rows->append(row);
            }
            if (haveNext && page < last) {
                readPage(std::move(read), page + 1, last, rows);
                return;
            }
            // Fewer pages than held now: the list shrank on the server.
            m_pages = page;
            m_hasMore = haveNext;
            this->replace(*rows);
            read.finish(true);
        });
    }

    KeyOf m_keyOf;
    unsigned m_pageSize;
    PageReader m_reader;
    unsigned m_pages = 1;
    bool m_hasMore = false;
};
