#pragma once

// The quiz page of a live record, one card per question, in one of three types: answering
// (0: the choices are tapped, Submit once every question has one), waiting (1: the answer
// time ahead, a button back to the room) and review (2: the right choice and the user's
// wrong one marked, with the explanation). The question list carries the right answers
// only once the user has answered.

#include "live/core/model/OVRINLivingAnswerModelzqv.h"
#include "live/core/model/OVRINLivingRewardProgressModelzqv.h"
#include "platform/core/LatestRequest.h"
#include "platform/ui/list/TableViewCell.h"
#include "ui/list/OVRINBaseTableViewControllerzqv.h"

#include "platform/ui/image/ImageView.h"
#include "platform/ui/view/Button.h"
#include "platform/ui/view/Label.h"

#include <QPointer>
#include <optional>


// One choice row: the key in a circle (or the mark that replaces it) and the text.
class OVRINLivingAnswerCellzqv : public platform::TableViewCell {
    Q_OBJECT
public:
    OVRINLivingAnswerCellzqv(Style style, const QString& reuseIdentifier);
    // Fills and marks the row for the question, the choice and the page's type.
    void handle(const OVRINLivingAnswerModelzqv& question, const OVRINLivingAnswerOptionModelzqv& option, unsigned type);
    static double rowHeight(const OVRINLivingAnswerOptionModelzqv& option);

    platform::View* container() const { return m_container; }
    platform::Label* optionLabel() const { return m_optionLabel; }
    platform::ImageView* statusImageView() const { return m_statusImageView; }
    platform::Label* titleLabel() const { return m_titleLabel; }
    QString statusImageName() const { return m_statusImageName; }

protected:
    void layoutSubviews() override;

private:
    platform::View* m_container = nullptr;
    platform::Label* m_optionLabel = nullptr;
    platform::ImageView* m_statusImageView = nullptr;
    platform::Label* m_titleLabel = nullptr;
    QString m_statusImageName;
};

class OVRINLivingAnswerViewControllerzqv : public OVRINBaseTableViewControllerzqv {
    Q_OBJECT
public:
    OVRINLivingAnswerViewControllerzqv();
    ~OVRINLivingAnswerViewControllerzqv() override;

    QString recordId;
    unsigned answerType = 0;
    double answerTime = 0;
    std::optional<OVRINLivingRewardProgressListModelzqv> listModel;
    // The height from the window's bottom that the room's video floating over the page
    // covers: the list of questions ends above it, so that the video covers none of them.
    int floatingClearance = 0;

    platform::TableView::Style tableViewStyle() const override { return platform::TableView::Style::Grouped; }

    QList<OVRINLivingAnswerModelzqv> questions() const;
    // The question of the section, as chosen so far.
    OVRINLivingAnswerModelzqv* question(int section);
    void ovrin_requestQuestions();
    void ovrin_handleButtonStatus();
    void ovrin_submit();
    // A choice tap in the answering type.
    void choose(int section, int row);
    bool navigationShouldPopOnBackButton() override;

    platform::Button* submitButton() const { return m_submitButton; }
    platform::Label* noteLabel() const { return m_noteLabel; }

    int numberOfSections(platform::TableView& table) override;
    int numberOfRows(platform::TableView& table, int section) override;
    platform::TableViewCell* cellForRow(platform::TableView& table, const platform::IndexPath& path) override;
    double heightForRow(platform::TableView& table, const platform::IndexPath& path) override;
    double heightForHeader(platform::TableView& table, int section) override;
    double heightForFooter(platform::TableView& table, int section) override;
    QWidget* viewForHeader(platform::TableView& table, int section) override;
    QWidget* viewForFooter(platform::TableView& table, int section) override;
    void didSelectRow(platform::TableView& table, const platform::IndexPath& path) override;

protected:
    void viewDidLoad() override;
    void viewDidLayoutSubviews() override;

private:
    void ovrin_setupViews();
    void layoutButtonBar();

    QPointer<platform::Label> m_noteLabel;
    QPointer<platform::View> m_buttonBar;
    QPointer<platform::Button> m_submitButton;
    // Only the answer to the newest request is shown.
    platform::LatestRequest m_latest;
};
