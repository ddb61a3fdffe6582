/*
 * Turns plain message lists into the rows of a conversation and keeps the date rows right when
 * pages are joined, rows removed or messages merged in. Day changes are judged by comparing
 * neighbouring rows, so the input has to be in time order already; merged() sorts for itself and
 * then rebuilds the date rows through withDateRows() and appendJoined(). The functions hold no
 * state and work on the lists they are given.
 */
#include "chat/screens/conversation/ChatRowList.h"

#include "config/OVRINBundleExzqv.h"
#include "ui/helpers/OVRINDateFormatterzqv.h"

#include <QDateTime>
#include <QSet>
#include <algorithm>

namespace chat_rows {

namespace {

// The day depends on the device's time zone: two messages a minute apart fall on different days
// when local midnight lies between them.
QDate localDateOf(double sendTimeMs) {
    return QDateTime::fromMSecsSinceEpoch(qint64(sendTimeMs)).toLocalTime().date();
}

} // namespace

QString dateString(const OVRINChatMessageDataModelzqv& message) {
    const QDateTime date = QDateTime::fromMSecsSinceEpoch(qint64(message.sendTime)).toLocalTime();
    OVRINDateFormatterzqv formatter;
    formatter.setDateFormat(QStringLiteral("dd MMM"));
    QString text = formatter.ovrin_stringFromDate(date);
    if (date.date() == QDate::currentDate())
        text = QStringLiteral("%1%2%3").arg(text, QStringLiteral(" "), NSLocalizedString(QStringLiteral("Calendar_Today")));
    return text;
}

bool isSameDay(const OVRINChatMessageDataModelzqv& one, const OVRINChatMessageDataModelzqv& other) {
    return localDateOf(one.sendTime) == localDateOf(other.sendTime);
}

bool isDateRow(const OVRINChatMessageDataModelzqv& row) { return row.fileType == TypeDate; }

OVRINChatMessageDataModelzqv dateRowFor(const OVRINChatMessageDataModelzqv& message) {
    OVRINChatMessageDataModelzqv row;
    row.fileType = TypeDate;
    row.content = dateString(message);
    return row;
}

Rows reversed(const Rows& rows) { return Rows(rows.crbegin(), rows.crend()); }

Rows withDateRows(const Rows& messages) {
    Rows out;
    if (messages.isEmpty())
        return out;
    // The four spare places are room for date rows; with more day changes the list simply grows.
    out.reserve(messages.size() + 4);
    out.append(dateRowFor(messages.first()));
    out.append(messages.first());
    for (qsizetype i = 1; i < messages.size(); ++i) {
        if (!isSameDay(messages[i - 1], messages[i]))
            out.append(dateRowFor(messages[i]));
        out.append(messages[i]);
    }
    return out;
}

Rows joined(const Rows& earlier, const Rows& later) {
    Rows out = earlier;
    out.reserve(earlier.size() + later.size() + 1);
    appendJoined(out, later);
    return out;
}

int appendJoined(Rows& rows, const Rows& later) {
    const qsizetype before = rows.size();
    // Nothing is held yet, so there is no seam to mend and the later rows are taken as they come,
    // without a date row being added.
    if (rows.isEmpty()) {
        rows = later;
        return int(rows.size());
    }
    if (later.isEmpty())
        return 0;
    // Both are references into the lists. The append of a date row below may move the storage of
    // rows, so last must not be read after it.
    const OVRINChatMessageDataModelzqv& last = rows.last();
    const OVRINChatMessageDataModelzqv& first = later.first();
    qsizetype from = 0;
    // The later part brings its own date row. If the held rows end on Monday and it starts with
    // Monday's date row and a Monday message, that date row is skipped; if its message is from
    // Tuesday, it stays.
    if (isDateRow(first)) {
        if (later.size() > 1 && !isDateRow(last) && isSameDay(last, later[1]))
            from = 1;
    } else if (!isDateRow(last) && !isSameDay(last, first)) {
        rows.append(dateRowFor(first));
    }
    for (qsizetype i = from; i < later.size(); ++i)
        rows.append(later[i]);
    // A date row added at the seam counts too: two later messages of a new day give 3.
    return int(rows.size() - before);
}

// An index outside the list or on a date row removes nothing and gives an empty list. Both
// returned indexes refer to the list before the removal: from date, a, date, b, removing index 1
// takes the first date row as well and answers 0 and 1.
QList<int> removeAt(Rows& rows, int index) {
    QList<int> removed;
    if (index < 0 || index >= rows.size() || isDateRow(rows[index]))
        return removed;
    rows.removeAt(index);
    removed.append(index);
    const int above = index - 1;
    if (above >= 0 && isDateRow(rows[above])) {
        // After the removal, index points at the row that followed. If that is the end or another
        // date row, the date row above has no message left.
        if (index >= rows.size() || isDateRow(rows[index])) {
            rows.removeAt(above);
            removed.prepend(above);
        } else {
            rows[above].content = dateString(rows[index]);
        }
    }
    return removed;
}

std::optional<OVRINChatMessageDataModelzqv> oldestMessage(const Rows& rows) {
    for (const OVRINChatMessageDataModelzqv& row : rows)
        if (!isDateRow(row))
            return row;
    return std::nullopt;
}

// Being a strict ordering, it answers false both ways for equal time and seq, as the sort in
// merged() needs.
bool comesBefore(const OVRINChatMessageDataModelzqv& one, const OVRINChatMessageDataModelzqv& other) {
    if (one.sendTime != other.sendTime)
        return one.sendTime < other.sendTime;
    return one.seq < other.seq;
}

Rows merged(const Rows& rows, const Rows& arrived) {
    Rows ordered;
    Rows waiting;
    QSet<QString> ids;
    ordered.reserve(rows.size() + arrived.size());
    for (const OVRINChatMessageDataModelzqv& row : rows) {
        if (isDateRow(row))
            continue;
        (row.id.isEmpty() ? waiting : ordered).append(row);
        ids.insert(row.id);
    }
    for (const OVRINChatMessageDataModelzqv& message : arrived) {
        if (message.id.isEmpty() || isDateRow(message) || ids.contains(message.id))
            continue;
        ids.insert(message.id);
        // An own message still waiting has no id, so the client's message id is what links it to
        // its server record. The waiting copy goes, or the message would appear twice.
        if (!message.clientMsgId.isEmpty()) {
            const auto own = std::find_if(waiting.begin(), waiting.end(), [&message](const OVRINChatMessageDataModelzqv& row) {
                return row.clientMsgId == message.clientMsgId;
            });
            if (own != waiting.end())
                waiting.erase(own);
        }
        ordered.append(message);
    }
    // The stable sort keeps messages with equal time and seq in the order they were added, held
    // rows before arrived ones.
    std::stable_sort(ordered.begin(), ordered.end(), comesBefore);
    Rows out = withDateRows(ordered);
    appendJoined(out, waiting);
    return out;
}

} // namespace chat_rows
