#pragma once

#include <QImage>
#include <QList>
#include <QString>
#include <functional>

// One row of a chat settings page (private chat, group member, group). The kind decides
// the cell, the height and what a tap does; a row may carry a tap and a switch callback.
struct OVRINChatSettingCellModelzqv {
    enum class Kind {
        PrivateHeader = 0, // the private chat's person: detail cell with permission, else avatar cell
        Indicator = 1,
        Switch = 2,
        Delete = 3,
        GroupHeader = 4,
        Introduction = 5,
        MemberDetail = 6,
        MemberHeader = 7,
        ImageTitle = 8,
    };

    QString title;
    QString content;
    QImage image;
    bool on = false;
    Kind type = Kind::Indicator;
    std::function<void()> block;
    std::function<void(bool on)> switchBlock;
};

// The rows of a settings page: a list of sections, each a list of rows.
using ChatSettingSections = QList<QList<OVRINChatSettingCellModelzqv>>;
