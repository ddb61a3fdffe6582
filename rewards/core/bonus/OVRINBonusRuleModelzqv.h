#pragma once

// Rule texts of the bonus pages, from front configuration (type 104 "bonusRule", type 105
// "friendHelpRule"): arrays of texts in reading order.

#include <QString>
#include <QStringList>

struct OVRINBonusRuleModelzqv {
    QString content1, content2, content3, content4, content5, content6, content7;

    OVRINBonusRuleModelzqv() = default;
    // The first seven texts; with fewer than seven, all stay null.
    explicit OVRINBonusRuleModelzqv(const QStringList& array) {
        if (array.size() < 7)
            return;
        content1 = array.at(0), content2 = array.at(1), content3 = array.at(2), content4 = array.at(3);
        content5 = array.at(4), content6 = array.at(5), content7 = array.at(6);
    }
    QStringList contents() const { return {content1, content2, content3, content4, content5, content6, content7}; }
};

struct OVRINBonusFriendsRuleModelzqv {
    QString content1, content2, content3;

    OVRINBonusFriendsRuleModelzqv() = default;
    // Exactly three texts fill the record; any other count leaves it empty.
    explicit OVRINBonusFriendsRuleModelzqv(const QStringList& array) {
        if (array.size() != 3)
            return;
        content1 = array.at(0), content2 = array.at(1), content3 = array.at(2);
    }
};
