#pragma once

#include <QString>
#include <QStringList>
#include <initializer_list>
#include <optional>
#include <vector>

namespace sandbox {

// A record's statuses and the texts they are stored and sent as, in one table: the desks
// compare the enum, the database and the wire keep the texts. A text that is not in the
// table is refused where it comes in (a stored row, a back-office request), so that a
// misspelt status is never kept nor compared as if it meant something:
//
//   const StatusTexts<WithdrawStatus>& withdrawStatuses() {
//       static const StatusTexts<WithdrawStatus> table{{WithdrawStatus::Wait, "WAIT"}, ...};
//       return table;
//   }
template <class Status>
class StatusTexts {
public:
    struct Entry {
        Status status;
        const char* text;
    };

    StatusTexts(std::initializer_list<Entry> entries) {
        for (const Entry& entry : entries)
            m_entries.push_back({entry.status, QString::fromLatin1(entry.text)});
    }

    // The stored and sent text of a status.
    QString text(Status status) const {
        for (const Named& entry : m_entries)
            if (entry.status == status)
                return entry.text;
        return QString();
    }
    // The status a text names; none for a text that names none.
    std::optional<Status> of(const QString& text) const {
        for (const Named& entry : m_entries)
            if (entry.text == text)
                return entry.status;
        return std::nullopt;
    }
    // "'WAIT', 'PROCESSING'": the texts of the statuses given, for an SQL IN list.
    QString sqlList(std::initializer_list<Status> statuses) const {
        QStringList quoted;
        for (Status status : statuses)
            quoted << QLatin1Char('\'') + text(status) + QLatin1Char('\'');
        return quoted.join(QStringLiteral(", "));
    }
    // Every text of the table, for an SQL IN list.
    QString sqlList() const {
        QStringList quoted;
        for (const Named& entry : m_entries)
            quoted << QLatin1Char('\'') + entry.text + QLatin1Char('\'');
        return quoted.join(QStringLiteral(", "));
    }

private:
    struct Named {
        Status status;
        QString text;
    };
    std::vector<Named> m_entries;
};

} // namespace sandbox
