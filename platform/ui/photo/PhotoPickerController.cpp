/*
 * Takes a choice of pictures from the album grid or a file dialog to at most one completion call.
 * Both sources hand paths to choosePaths, which decodes them and goes on to finish, either
 * directly or by way of the crop screen. finish and cancel share m_done: the first to run settles
 * the picker and later calls return at once. Cancelling drops the completion without calling it.
 */
#include "platform/ui/photo/PhotoPickerController.h"

#include "platform/ui/controller/Window.h"
#include "platform/ui/photo/PhotoAlbumViewController.h"
#include "platform/ui/photo/PhotoCropViewController.h"
#include "platform/ui/photo/PhotoLibrary.h"

#include <QFileDialog>
#include <QPointer>

namespace platform {

namespace {

PhotoPickerController::FileChooser& photoPickerFileChooser() {
    static PhotoPickerController::FileChooser chooser;
    return chooser;
}

void openDesktopFileDialog(QWidget* parent, bool multiple, std::function<void(const QStringList&)> done) {
    auto* dialog = new QFileDialog(parent, QStringLiteral("Choose pictures"), PhotoLibrary::folder(),
                                   QStringLiteral("Pictures (*.png *.jpg *.jpeg *.gif *.bmp *.webp *.heic)"));
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->setFileMode(multiple ? QFileDialog::ExistingFiles : QFileDialog::ExistingFile);
    // Both handlers hold this flag. Once files have been reported, the finished signal must not
    // report an empty list as well; a dialog closed without a choice reports just the empty list.
    auto answered = std::make_shared<bool>(false);
    QObject::connect(dialog, &QFileDialog::filesSelected, dialog, [done, answered](const QStringList& files) {
        *answered = true;
        done(files);
    });
    QObject::connect(dialog, &QFileDialog::finished, dialog, [done, answered](int) {
        if (!*answered)
            done({});
    });
    // Returns at once; the answer comes later through the signals, and the dialog deletes itself
    // on closing.
    dialog->open();
}

} // namespace

PhotoPickerController::PhotoPickerController(const PhotoPickerOptions& options, Completion completion)
    : NavigationController(std::make_shared<PhotoAlbumViewController>()), m_options(options),
      m_completion(std::move(completion)) {
    // Zero or a negative number becomes 1, so the tests for "== 1" and "> 1" cover every case.
    m_options.maximumSelection = std::max(1, m_options.maximumSelection);
}

void PhotoPickerController::setFileChooser(FileChooser chooser) {
    photoPickerFileChooser() = std::move(chooser);
}

void PhotoPickerController::browseFiles() {
    // The picker may be gone by the time the dialog answers.
    QPointer<PhotoPickerController> self(this);
    auto done = [self](const QStringList& paths) {
        if (self && !paths.isEmpty())
            self->choosePaths(paths);
    };
    const bool multiple = m_options.maximumSelection > 1;
    // An empty function tests false, which selects the desktop dialog.
    if (const FileChooser& chooser = photoPickerFileChooser())
        chooser(viewIfLoaded(), multiple, done);
    else
        openDesktopFileDialog(viewIfLoaded() ? viewIfLoaded()->window() : nullptr, multiple, done);
}

void PhotoPickerController::choosePaths(const QStringList& paths) {
    QList<QImage> images;
    for (const QString& path : paths) {
        // Counts decoded pictures, not paths: with a maximum of 3 and five paths of which only the
        // second is unreadable, the first, third and fourth are taken.
        if (images.size() >= m_options.maximumSelection)
            break;
        const QImage image = PhotoLibrary::loadPicture(path);
        if (!image.isNull())
            images.append(image);
    }
    // With nothing decoded the picker stays open for another choice.
    if (images.isEmpty())
        return;
    // The crop screen handles one picture, so editing is skipped when several may be chosen, even
    // if only one was.
    if (m_options.editsAfterChoosing && m_options.maximumSelection == 1) {
        QPointer<PhotoPickerController> self(this);
        pushViewController(std::make_shared<PhotoCropViewController>(images.first(), [self](const QImage& cropped) {
                               if (self)
                                   self->finish({cropped});
                           }),
                           true);
        return;
    }
    finish(images);
}

void PhotoPickerController::finish(const QList<QImage>& images) {
    if (m_done)
        return;
    m_done = true;
    // The picker is gone before the screen below hears of the pictures.
    Completion completion = std::move(m_completion);
    // Captured by the dismissal callback, this keeps the picker alive until that callback has run.
    auto keep = sharedFromThis();
    dismissViewController(true, [completion, images, keep] {
        if (completion)
            completion(images);
    });
}

void PhotoPickerController::cancel() {
    if (m_done)
        return;
    m_done = true;
    // Releases whatever the callback had captured now rather than when the picker is destroyed.
    m_completion = nullptr;
    dismissViewController(true);
}

} // namespace platform
