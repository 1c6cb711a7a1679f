/*
 * Runs picture decodes on a worker thread and puts the wanted result into the frame. show() hands
 * a request to start(), or parks it in m_next while a decode runs. The watcher's finished signal
 * brings control back to decoded(), which starts the parked request, drops an unwanted result or
 * passes it to present(). The worker gets copies of what it needs, so the members take no lock.
 */
#include "previewpanel.h"

#include "framebox.h"
#include "previewbox.h"
#include "previewstage.h"
#include "threadcheck.h"
#include "twips.h"

#include <QLabel>
#include <QtConcurrent/QtConcurrentRun>

#include <utility>

namespace vantori {

PreviewPanel::PreviewPanel(FrameBox *frame, PreviewBox *box, QObject *parent)
    : QObject(parent)
    , m_frame(frame)
    , m_box(box)
    , m_stage(new PreviewStage(frame, box))
    , m_loadingNote(new QLabel(tr("Loading\xe2\x80\xa6"), frame))
    , m_decoder([](const QString &path) { return LoadPreviewImage(path); })
{
    setObjectName(QStringLiteral("previewPanel"));
    m_loadingNote->setObjectName(QStringLiteral("loadingNote"));
    // Readable over every background, as the cut mark is.
    m_loadingNote->setStyleSheet(QStringLiteral("QLabel { background: rgba(20, 20, 20, 200); color: #f0f0f0;"
                                                " padding: 2px 6px; border-radius: 3px; }"));
    m_loadingNote->hide();
    placeLoadingNote();
    m_noteDelay.setSingleShot(true);
    m_noteDelay.setInterval(kLoadingNoteDelayMs);
    connect(&m_noteDelay, &QTimer::timeout, this, &PreviewPanel::showLoadingNote);
    connect(&m_watcher, &QFutureWatcherBase::finished, this, &PreviewPanel::decoded);
    connect(m_stage, &PreviewStage::zoomChanged, this, [this] {
        CentrePreview();
        m_stage->placed();
    });
}

PreviewPanel::~PreviewPanel()
{
    m_watcher.waitForFinished();
}

void PreviewPanel::setDecoder(Decoder decoder)
{
    m_decoder = std::move(decoder);
}

void PreviewPanel::show(const QString &path, bool installed, bool named)
{
    AssertWindowThread("PreviewPanel::show");
    // Not restarted while it counts, so that quick browsing cannot put the note off: requests at
    // 0, 50 and 90 ms with no picture between them still bring it at 100 ms.
    if (!m_noteDelay.isActive() && !isLoadingNoteShown())
        m_noteDelay.start();
    const Request request{path, installed, named};
    if (isLoading()) {
        // Its picture would be stale by the time it came.
        m_wanted = false;
        // Overwrites a request already waiting: with A decoding, B and then C asked for, B is
        // never decoded.
        m_next = request;
        return;
    }
    start(request);
}

void PreviewPanel::showKnown(const QString &path, const QString &digest, bool installed, bool named)
{
    AssertWindowThread("PreviewPanel::showKnown");
    // An empty digest means unknown, so two empty ones must not count as the same picture.
    if (digest.isEmpty() || digest != m_shownDigest || isLoading() || m_box->isHidden()) {
        show(path, installed, named);
        return;
    }
    m_frame->setTitle(installed ? tr("Preview - installed") : tr("Preview"));
    emit shown(path);
}

void PreviewPanel::start(const Request &request)
{
    m_decoding = request.path;
    m_running = request;
    m_wanted = true;
    // The decoder and path are captured by value: setDecoder() during a decode takes effect from
    // the next start().
    m_watcher.setFuture(QtConcurrent::run(
        [decoder = m_decoder, path = request.path] { return std::make_shared<PreviewImage>(decoder(path)); }));
}

void PreviewPanel::decoded()
{
    PreviewImage preview = std::move(*m_watcher.result());
    // Cleared before anything is emitted: a slot that calls show() must find no decode under way,
    // or its request would wait in m_next with nothing left to start it.
    m_decoding.clear();
    if (!m_next.path.isEmpty()) {
        start(std::exchange(m_next, {}));
        return;
    }
    if (!std::exchange(m_wanted, false))
        return;
    present(m_running, std::move(preview));
}

void PreviewPanel::present(const Request &request, PreviewImage preview)
{
    hideLoadingNote();
    if (!preview.ok()) {
        showNote(preview.error);
        emit failed(preview.error, request.named);
        return;
    }
    m_stage->setNote(QString());
    m_shownDigest = preview.digest;
    // Moved in, so that the pixmap takes the decoded pixels without a copy.
    m_box->setPicture(std::move(preview.image));
    m_box->setToolTip(preview.description);
    m_frame->setTitle(request.installed ? tr("Preview - installed") : tr("Preview"));
    CentrePreview();
    // Shown before placed(), because isCut() is false for a hidden box.
    m_box->show();
    m_stage->placed();
    emit shown(request.path);
}

void PreviewPanel::clear()
{
    // The running decode is not interrupted: isLoading() stays true until it ends, and decoded()
    // then drops its picture because m_wanted is false.
    m_wanted = false;
    m_next = {};
    hideLoadingNote();
    m_shownDigest.clear();
    m_box->clearPicture();
    m_box->setToolTip(QString());
    m_box->hide();
    m_frame->setTitle(tr("Preview"));
    m_stage->setNote(QString());
    m_stage->placed();
}

void PreviewPanel::showNote(const QString &note)
{
    clear();
    m_stage->setNote(note);
}

void PreviewPanel::CentrePreview()
{
    // The qualified name picks the free function, which the member of the same name would
    // otherwise hide.
    const QPoint topLeft = vantori::CentrePreview(PixelsToTwips(m_frame->width()), PixelsToTwips(m_frame->height()),
                                                  PixelsToTwips(m_box->width()), PixelsToTwips(m_box->height()));
    m_box->move(TwipsToPixels(topLeft.x()), TwipsToPixels(topLeft.y()));
}

bool PreviewPanel::isLoadingNoteShown() const
{
    // isHidden() reports the label's own state, so this holds even while the window is not on
    // screen.
    return !m_loadingNote->isHidden();
}

// In the middle of the frame, in place of the picture it had: that one is
// no longer the selection.
void PreviewPanel::showLoadingNote()
{
    if (!isLoading())
        return;
    m_box->hide();
    m_box->setToolTip(QString());
    // Nor is what was said of the file before.
    m_stage->setNote(QString());
    m_stage->placed();
    placeLoadingNote();
    m_loadingNote->raise();
    m_loadingNote->show();
}

void PreviewPanel::placeLoadingNote()
{
    m_loadingNote->adjustSize();
    QRect place = m_loadingNote->rect();
    place.moveCenter(m_frame->rect().center());
    m_loadingNote->move(place.topLeft());
}

void PreviewPanel::hideLoadingNote()
{
    // Stopping the timer too keeps the note from flashing up after a decode that took less than
    // the delay.
    m_noteDelay.stop();
    m_loadingNote->hide();
}

} // namespace vantori
