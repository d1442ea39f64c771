#include "perform/record/AviFeedThread.h"

#include "avi/AviFile.h"
#include "core/image/Dib.h"
#include "perform/record/BitmapFolder.h"

#include <QFile>

#include <utility>

bool CAviFeedThread::Launch(QObject* notify, int firstFrame, const QString& folder, CAviFile& file)
{
    m_folder = folder;
    m_nextFrame = m_nextFeedFrame = firstFrame;
    return m_thread.Create([this, notify, &file] { Run(notify, file); }, CWorkerThread::Priority::BelowNormal,
                           "avi feed");
}

void CAviFeedThread::Kill()
{
    m_thread.Kill();
    for (; m_nextFrame < m_nextFeedFrame; ++m_nextFrame)
        QFile::remove(GetBitmapPath(m_folder, m_nextFrame));
    for (const int frame : std::exchange(m_earlyFrames, {}))
        QFile::remove(GetBitmapPath(m_folder, frame));
}

void CAviFeedThread::Add(int frame)
{
    m_earlyFrames.insert(frame);
    const std::lock_guard guard(m_lock);
    while (m_earlyFrames.erase(m_nextFeedFrame) > 0)
        ++m_nextFeedFrame;
    m_thread.Start();
}

int CAviFeedThread::GetPending() const
{
    const std::lock_guard guard(m_lock);
    return m_errorText.isEmpty() ? m_nextFeedFrame - m_nextFrame : 0;
}

QString CAviFeedThread::GetErrorText() const
{
    const std::lock_guard guard(m_lock);
    return m_errorText;
}

void CAviFeedThread::Run(QObject* notify, CAviFile& file)
{
    while (m_thread.WaitForStart()) {
        while (GetPending() > 0 && !m_thread.IsCancelled()) {
            const QString error = Append(m_nextFrame, file);
            const std::lock_guard guard(m_lock);
            m_errorText = error;
            if (error.isEmpty())
                ++m_nextFrame;
            else
                CRecordErrorMsg::Post(notify, error);
        }
    }
}

QString CAviFeedThread::Append(int frame, CAviFile& file) const
{
    const QString path = GetBitmapPath(m_folder, frame);
    CDib image;
    if (!image.Load(path))
        return tr("Error reading bitmap.");
    if (!file.AddFrame(image))
        return tr("Error adding frame to AVI file.") + '\n' + file.GetErrorText();
    QFile::remove(path);
    return {};
}
