#pragma once

#include "foundation/livestate/LiveList.h"

#include <QList>
#include <algorithm>
#include <functional>
#include <utility>

// A live keyed list the server gives page by page (closed deals, the fund flow, funding
// records, a message list, the published orders): the pages read so far, as one list. It is
// read in one of two ways, as the server's list allows:
//
// - In the order of its rows' cursors (the server's id of each row, or the sequence of its
//   latest change for rows that change in place), newest first. The first read takes the
//   newest page; from then on a read asks only for what came after the last thing the
//   server gave it (the highest sequence of the pages it read from the top), page after page
//   until none follows, and puts each row in its place; readMore() asks for the page before
//   its oldest row. What comes meanwhile shifts no page, so nothing is read twice or missed.
//   A row a catch-up brings from below the pages read (an older row that changed) is left to
//   the pages below. Rows never leave such a list.
// - In an order of the server's own that no cursor follows (a ranking by a figure that
//   moves, a list whose rows leave it): by page numbers. A read reads the first page and
//   replaces the list with it; readMore() adds the next page. A page that comes after a newer
//   first page was asked for is not taken, and a row a later page repeats (the list moved on
//   the server meanwhile) is held once, in its first place.
//
//   LivePagedList<Deal> deals{keyOfDeal, [](const Deal& d) { return d.dealId; }, 20, reader};
//   LivePagedList<Order> feed{keyOfOrder, 20, reader}; // by page numbers
template <class T>
class LivePagedList : public LiveList<T> {
public:
    using KeyOf = typename LiveList<T>::KeyOf;
    // The server's id of a row, or the sequence of its latest change: higher is newer.
    using CursorOf = std::function<qint64(const T& row)>;
    // What one page asks the server for.
    struct PageAsk {
        unsigned size = 0;
        // A list in its cursors' order: the oldest `size` rows whose sequence is above
        // `after` (a catch-up), or the newest `size` rows whose id is below `before` (the
        // page below); neither (both 0): the newest page.
        qint64 after = 0;
        qint64 before = 0;
        // A list by page numbers: the page, from 1 (0 for a list in its cursors' order).
        unsigned number = 0;
    };
    // The answer to one page: whether it came, its rows and whether more follow them.
    using PageAnswer = std::function<void(bool ok, const QList<T>& rows, bool haveNext)>;
    using PageReader = std::function<void(const PageAsk& ask, PageAnswer answer)>;

    // A list read by page numbers.
    LivePagedList(KeyOf keyOf, unsigned pageSize, PageReader reader, QObject* parent = nullptr)
        : LivePagedList(std::move(keyOf), {}, {}, pageSize, std::move(reader), parent) {}
    // A list in the order of its rows' ids, which never change (messages, deals).
    LivePagedList(KeyOf keyOf, CursorOf idOf, unsigned pageSize, PageReader reader, QObject* parent = nullptr)
        : LivePagedList(keyOf, idOf, idOf, pageSize, std::move(reader), parent) {}
    // A list in the order of its rows' ids whose rows change in place (a funding order's
    // status): caught up by the sequence of each row's latest change.
    LivePagedList(KeyOf keyOf, CursorOf idOf, CursorOf sequenceOf, unsigned pageSize, PageReader reader,
                  QObject* parent = nullptr)
        : LiveList<T>(keyOf, [this](LiveRead read) { readTop(std::move(read)); }, parent), m_keyOf(std::move(keyOf)),
          m_idOf(std::move(idOf)), m_sequenceOf(std::move(sequenceOf)), m_pageSize(pageSize), m_reader(std::move(reader)) {}

    // Whether the list is read by its cursors (else by page numbers).
    bool byCursor() const { return bool(m_idOf); }
    // Whether the server holds more below the pages read.
    bool hasMore() const { return m_hasMore; }
    // The pages held (of a list by page numbers).
    unsigned pages() const { return m_pages; }
    // How many page answers came back, taken or not.
    int pagesAnswered() const { return m_answered; }
    // Whether the page below is being read.
    bool isReadingMore() const { return m_readingMore; }

    // Adds the page below (the user came to the end of the list; asked for also when the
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
        PageAsk ask{.size = m_pageSize};
        if (byCursor())
            ask.before = oldestId();
        else
            ask.number = m_pages + 1;
        m_reader(ask, [this, generation, ask, done = std::move(done)](bool ok, const QList<T>& rows, bool haveNext) {
            ++m_answered;
            // A first page asked for since, or the list emptied: this page is not taken.
            const bool taken = ok && generation == m_generation;
            if (generation == m_generation)
                m_readingMore = false;
            if (taken) {
                QList<T> all = this->items();
                appendNew(all, rows);
                if (byCursor())
                    sortByPlace(all);
                else
                    m_pages = ask.number;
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
        m_since = 0;
    }

private:
    // A read of the refresh rule: the newest page while nothing is held (or always, by page
    // numbers), else what came after the last sequence the server gave.
    void readTop(LiveRead read) {
        if (byCursor() && !this->items().isEmpty()) {
            catchUp(std::move(read), m_since, {});
            return;
        }
        ++m_generation;
        m_readingMore = false;
        PageAsk ask{.size = m_pageSize};
        if (!byCursor())
            ask.number = 1;
        m_reader(ask, [this, read = std::move(read)](bool ok, const QList<T>& rows, bool haveNext) {
            ++m_answered;
            if (ok && read.wanted()) {
                QList<T> first;
                appendNew(first, rows);
                if (byCursor()) {
                    sortByPlace(first);
                    m_since = highestSequence(first, 0);
                }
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

    void catchUp(LiveRead read, qint64 after, QList<T> fresh) {
        const quint64 generation = m_generation;
        m_reader(PageAsk{.size = m_pageSize, .after = after},
                 [this, read, generation, after, fresh = std::move(fresh)](bool ok, const QList<T>& rows, bool haveNext) mutable {
                     ++m_answered;
                     if (!ok || !read.wanted() || generation != m_generation) {
                         read.finish(ok);
                         return;
                     }
                     const qint64 next = highestSequence(rows, after);
                     fresh += rows;
                     if (haveNext && next > after) {
                         catchUp(read, next, std::move(fresh));
                         return;
                     }
                     place(fresh);
                     m_since = std::max(m_since, next);
                     read.finish(true);
                 });
    }

    // The rows a catch-up brought, each in its place: a held row takes the server's values,
    // a new one above the oldest held joins the list; one from below is left to the pages
    // below.
    void place(const QList<T>& fresh) {
        if (fresh.isEmpty()) {
            // Nothing new: what is held is as the server has it.
            this->touch();
            return;
        }
        QList<T> all = this->items();
        const qint64 oldest = oldestId();
        for (const T& row : fresh) {
            const QString key = m_keyOf(row);
            bool held = false;
            for (T& kept : all)
                if (m_keyOf(kept) == key) {
                    kept = row;
                    held = true;
                    break;
                }
            if (!held && m_idOf(row) > oldest)
                all.append(row);
        }
        sortByPlace(all);
        this->replace(all);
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
    void sortByPlace(QList<T>& rows) const {
        std::stable_sort(rows.begin(), rows.end(), [this](const T& one, const T& other) { return m_idOf(one) > m_idOf(other); });
    }
    qint64 oldestId() const {
        qint64 oldest = 0;
        for (const T& row : this->items())
            oldest = oldest == 0 ? m_idOf(row) : std::min(oldest, m_idOf(row));
        return oldest;
    }
    qint64 highestSequence(const QList<T>& rows, qint64 from) const {
        qint64 highest = from;
        for (const T& row : rows)
            highest = std::max(highest, m_sequenceOf(row));
        return highest;
    }

    KeyOf m_keyOf;
    CursorOf m_idOf;
    CursorOf m_sequenceOf;
    unsigned m_pageSize;
    PageReader m_reader;
    unsigned m_pages = 1;
    bool m_hasMore = false;
    bool m_readingMore = false;
    QList<LiveState::Done> m_moreAfterRead;
    quint64 m_generation = 0;
    int m_answered = 0;
    // The highest sequence of the rows read from the top (the newest page and the
    // catch-ups): what the next catch-up asks after.
    qint64 m_since = 0;
};
