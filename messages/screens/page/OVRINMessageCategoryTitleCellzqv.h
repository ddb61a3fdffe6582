#pragma once

#include "messages/screens/page/OVRINMessageCategoryTitleCellModelzqv.h"
#include "ui/pager/CategoryTitleCell.h"

namespace platform {
class ImageView;
class LongPressGestureRecognizer;
class View;
} // namespace platform
class OVRINLabelzqv;

// One tab of the chat-category bar: the title and its image in a row or a column as the
// model's placement code says, then, while the category has unread chats, a 5-point gap
// and the badge. The row starts at the tab's leading edge, centred vertically, its items
// lined up on their trailing edges (bottoms in a row, right edges in a column). A long
// press on the tab hands the tab to the model's block once per press.
class OVRINMessageCategoryTitleCellzqv : public CategoryTitleCell {
    Q_OBJECT
public:
    explicit OVRINMessageCategoryTitleCellzqv(QWidget* parent = nullptr);

    // Shows the model (after the bar has set the title's text, colours and fonts).
    void reloadData(const OVRINMessageCategoryTitleCellModelzqv& model);
    const OVRINMessageCategoryTitleCellModelzqv& model() const { return m_model; }
    // Scales the image about its centre, as a swipe between two tabs goes.
    void setImageZoomScale(double scale);

    platform::ImageView* imageView() const { return m_imageView; }
    platform::View* numberSpaceView() const { return m_numberSpaceView; }
    OVRINLabelzqv* numberLabel() const { return m_numberLabel; }
    bool showsNumber() const { return m_showsNumber; }
    QString currentImageName() const { return m_currentImageName; }
    QUrl currentImageURL() const { return m_currentImageURL; }

    void prepareForReuse() override;

protected:
    void layoutSubviews() override;

private:
    void loadImage();
    QSizeF numberSize() const;

    OVRINMessageCategoryTitleCellModelzqv m_model;
    platform::ImageView* m_imageView = nullptr;
    platform::View* m_numberSpaceView = nullptr;
    OVRINLabelzqv* m_numberLabel = nullptr;
    platform::LongPressGestureRecognizer* m_press = nullptr;
    bool m_showsNumber = false;
    QString m_currentImageName;
    QUrl m_currentImageURL;
};
