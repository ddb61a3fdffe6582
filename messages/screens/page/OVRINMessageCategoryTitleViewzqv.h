#pragma once

#include "ui/pager/CategoryTitleView.h"

#include <functional>

namespace platform {
class ImageView;
} // namespace platform
class OVRINLabelzqv;

// The chat-category bar of the Messages page: each tab shows its title, a small image
// after it (grey, blue while selected) and, while the category has unread chats, a pill
// with their number ("99+" above 99). A long press on a tab is handed to `block`.
class OVRINMessageCategoryTitleViewzqv : public CategoryTitleView {
    Q_OBJECT
public:
    explicit OVRINMessageCategoryTitleViewzqv(QWidget* parent = nullptr);

    // One unread count per title; missing counts read as 0.
    QList<qint64> counts() const { return m_counts; }
    void setCounts(const QList<qint64>& counts);
    void setImageNames(const QString& imageName, const QString& selectedImageName);
    std::function<void(int index)> block;

    // The badge text of a count: "99+" above 99, else the number.
    static QString numberString(qint64 count);
    // The badge of the tab while it is in sight (none for a count of 0).
    OVRINLabelzqv* badgeAtIndex(int index) const;

protected:
    void configureCell(CategoryTitleCell& cell, int index) override;

private:
    struct TabParts {
        platform::ImageView* image = nullptr;
        OVRINLabelzqv* badge = nullptr;
    };
    TabParts partsOf(CategoryTitleCell& cell) const;
    double badgeWidth(qint64 count) const;

    QList<qint64> m_counts;
    QString m_imageName;
    QString m_selectedImageName;
};
