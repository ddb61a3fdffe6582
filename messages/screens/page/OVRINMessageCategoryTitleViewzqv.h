#pragma once

#include "config/ThemeColourGroups.h"
#include "messages/screens/page/OVRINMessageCategoryTitleCellModelzqv.h"
#include "ui/pager/CategoryTitleView.h"

#include <functional>

class OVRINLabelzqv;
class OVRINMessageCategoryTitleCellzqv;

// The chat-category bar: one tab per category title, each with an image placed by its
// code and, while the category has unread chats, a badge with their number. The per-tab
// lists run parallel to the titles; an empty list is not used. A long press on a tab is
// handed to `block` with the tab's cell.
class OVRINMessageCategoryTitleViewzqv : public CategoryTitleView {
    Q_OBJECT
public:
    explicit OVRINMessageCategoryTitleViewzqv(QWidget* parent = nullptr);
    ~OVRINMessageCategoryTitleViewzqv() override;

    QList<unsigned> imageTypes;
    QStringList imageInfoArray;
    QStringList selectedImageInfoArray;
    QStringList imageNames;
    QStringList selectedImageNames;
    QList<QUrl> imageURLs;
    QList<QUrl> selectedImageURLs;
    // One unread count per title; no list: every count is 0.
    QList<qint64> counts;

    QSizeF imageSize{20, 20};
    double titleImageSpacing = 5;
    bool imageZoomEnabled = false;
    double imageZoomScale = 1.2;
    std::function<QString(qint64 count)> numberStringFormatterBlock;
    QFont numberLabelFont;
    QColor numberTitleColor = Qt::white;
    QColor numberBackgroundColor = MessagesColours().categoryCount;
    double numberLabelHeight = 14;
    double numberLabelWidthIncrement = 10;
    bool shouldMakeRoundWhenSingleNumber = false;
    OVRINMessageCategoryTitleCellModelzqv::LoadImageBlock loadImageBlock;
    OVRINMessageCategoryTitleCellModelzqv::LoadImageCallback loadImageCallback;
    OVRINMessageCategoryTitleCellModelzqv::PressBlock block;

    // The look both chat-list pages give their bar: a grey dot after each title (blue while
    // selected) and the unread counts on light pills, "99+" above 99.
    void setupChatCategoryTabs(const QList<qint64>& unreadCounts);
    // The badge text of a count on those pages: "99+" above 99, else the number.
    static QString numberString(qint64 count);

    // The tab models as the bar's lists and settings make them, in title order.
    QList<OVRINMessageCategoryTitleCellModelzqv> cellModels() const;
    OVRINMessageCategoryTitleCellzqv* tabCellAtIndex(int index) const;
    // The index of a tab's cell in the bar, -1 when it is none of them.
    int indexOfCell(const OVRINMessageCategoryTitleCellzqv& cell) const;
    // The badge of the tab while it is in sight and shown.
    OVRINLabelzqv* badgeAtIndex(int index) const;
    // The width a tab takes for its text width.
    double tabWidth(int index, double titleWidth) const { return cellWidthForIndex(index, titleWidth); }

    void reloadData() override;

protected:
    void configureCell(CategoryTitleCell& cell, int index) override;
    double cellWidthForIndex(int index, double titleWidth) const override;
    void pagesScrolledBetween(int left, int right, double ratio) override;

private:
    OVRINMessageCategoryTitleCellModelzqv makeModel(int index) const;
    QString formattedCount(qint64 count) const;
};
