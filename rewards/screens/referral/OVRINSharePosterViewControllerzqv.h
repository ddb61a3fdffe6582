#pragma once

// The poster page: the invite link turned into three poster pictures in a paged
// carousel, each with its artwork, texts, the total welcome bonus and a footer with the
// user's avatar, name, masked phone and the QR code of the link. Under the carousel the
// poster's index, a save button and the share panel. Presented over the invite page.

#include "surfaces/bases/share/OVRINShareViewzqv.h"
#include "platform/ui/controller/ViewController.h"
#include "platform/ui/list/ScrollView.h"
#include "platform/ui/view/Button.h"
#include "platform/ui/view/Label.h"
#include "platform/ui/view/View.h"
#include "rewards/core/bonus/OVRINWelcomeBonusInfoModelzqv.h"

#include <QImage>
#include <QList>
#include <QPointer>

namespace platform {
class ImageView;
} // namespace platform

// The footer: avatar, name with the masked phone, a title and the QR code of the link.
class OVRINPosterCodeViewzqv : public platform::View {
    Q_OBJECT
public:
    OVRINPosterCodeViewzqv();
    void setLink(const QString& link);
    void setTitle(const QString& title);
    platform::Label* nameLabel() const { return m_nameLabel; }
    platform::Label* titleLabel() const { return m_titleLabel; }
    platform::ImageView* codeImageView() const { return m_codeImageView; }

protected:
    void layoutSubviews() override;

private:
    platform::ImageView* m_avatarImageView = nullptr;
    platform::Label* m_nameLabel = nullptr;
    platform::Label* m_titleLabel = nullptr;
    platform::ImageView* m_codeImageView = nullptr;
};

class OVRINPosterViewzqv : public platform::View {
    Q_OBJECT
public:
    explicit OVRINPosterViewzqv(const OVRINWelcomeBonusInfoModelzqv& infoModel);
    OVRINPosterCodeViewzqv* codeView() const { return m_codeView; }
    // "--" or the total welcome bonus as money.
    QString amountText() const;
    virtual QString designName() const = 0;
    // Builds the base, then the template's artwork and labels.
    void ovrin_build();

protected:
    virtual void setupViews();
    void layoutSubviews() override;
    virtual void layoutLabels() {}

    OVRINWelcomeBonusInfoModelzqv m_infoModel;
    platform::ImageView* m_mainImageView = nullptr;
    OVRINPosterCodeViewzqv* m_codeView = nullptr;
};

class QZRPosterView1 : public OVRINPosterViewzqv {
    Q_OBJECT
public:
    using OVRINPosterViewzqv::OVRINPosterViewzqv;
    QString designName() const override { return QStringLiteral("QZRPosterView1"); }

protected:
    void setupViews() override;
    void layoutLabels() override;

private:
    platform::Label* m_label1 = nullptr;
    platform::Label* m_label3 = nullptr;
};

class QZRPosterView3 : public OVRINPosterViewzqv {
    Q_OBJECT
public:
    using OVRINPosterViewzqv::OVRINPosterViewzqv;
    QString designName() const override { return QStringLiteral("QZRPosterView3"); }
    platform::Label* amountLabel() const { return m_label; }

protected:
    void setupViews() override;
    void layoutLabels() override;

private:
    platform::Label* m_label = nullptr;
    platform::Label* m_label1 = nullptr;
};

class QZRPosterView4 : public OVRINPosterViewzqv {
    Q_OBJECT
public:
    using OVRINPosterViewzqv::OVRINPosterViewzqv;
    QString designName() const override { return QStringLiteral("QZRPosterView4"); }

protected:
    void setupViews() override;
    void layoutLabels() override;

private:
    platform::Label* m_label1 = nullptr;
    platform::Label* m_label3 = nullptr;
    platform::Label* m_label4 = nullptr;
};

class OVRINSharePosterViewControllerzqv : public platform::ViewController {
    Q_OBJECT
public:
    OVRINSharePosterViewControllerzqv();

    QString inviteAddress;
    OVRINWelcomeBonusInfoModelzqv infoModel;

    // Saves the poster in view to the photo album; "saved" only when the album took it.
    void ovrin_saveAction();
    void ovrin_shareAction(unsigned type);
    // Shows the page of the carousel (0 first); no wrapping.
    void scrollToPage(int page);

    QList<OVRINPosterViewzqv*> posters() const { return m_posters; }
    int currentIndex() const { return m_currentIndex; }
    platform::Label* indexLabel() const { return m_indexLabel; }
    platform::Button* saveButton() const { return m_saveButton; }
    OVRINShareViewzqv* shareView() const { return m_shareView; }
    // The picture of the poster in view, as saved and shared.
    QImage ovrin_posterImage() const;
    // Where the last save put the picture; empty when it was refused.
    QString lastSavedPath() const { return m_lastSavedPath; }
    // The band between the poster and the share panel, where the index and Save lie.
    platform::View* bandView() const { return m_bandView; }
    // The phone's back (Escape) is the share panel's Cancel.
    bool handleBackPress() override;

protected:
    void viewDidLoad() override;
    void viewDidLayoutSubviews() override;

private:
    void ovrin_setupShareView();
    void ovrin_setupPosterData();
    void ovrin_setupPosterView();
    void updateIndex();

    QList<OVRINPosterViewzqv*> m_posters;
    QPointer<platform::ScrollView> m_posterView;
    QPointer<platform::View> m_bandView;
    QPointer<OVRINShareViewzqv> m_shareView;
    QPointer<platform::Label> m_indexLabel;
    QPointer<platform::Button> m_saveButton;
    int m_currentIndex = 0;
    QString m_lastSavedPath;
};
