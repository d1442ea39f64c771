#include "perform/record/MovieOutput.h"

#include "avi/AviFile.h"
#include "core/image/Dib.h"
#include "core/util/PathStr.h"
#include "perform/record/BitmapFolder.h"
#include "platform/Exception.h"
#include "platform/Folders.h"

#include <QDir>

namespace {

constexpr float DotsPerInch = 72;

}  // namespace

CMovieOutput::CMovieOutput(const QString& path, CAviFile* file, int firstFrame)
    : m_path(path)
    , m_file(file)
    , m_nextDirectFrame(firstFrame)
{
    if (!m_file)
        SetupBitmapFolder(path);
}

void CMovieOutput::SetupBitmapFolder(const QString& folder)
{
    if (!CreateFolder(folder))
        throw CException(tr("Can't create bitmap folder."));
    m_bitmapFolder = folder;
}

void CMovieOutput::AllowAnyOrder(QObject* notify)
{
    if (!m_bitmapFolder.isEmpty())
        return;
    CPathStr stem(m_path);
    stem.RemoveExtension();
    m_temporaryFolders = {stem + " {bitmaps}"};
    // Numbered bitmaps that are there already are not ours to overwrite.
    while (!GetNumberedFiles(m_temporaryFolders.front(), BitmapExtension).empty())
        m_temporaryFolders.prepend(m_temporaryFolders.front() + "/new");
    SetupBitmapFolder(m_temporaryFolders.front());
    if (!m_feed.Launch(notify, m_nextDirectFrame, m_bitmapFolder, *m_file))
        throw CException(tr("Can't launch bitmap thread."));
}

void CMovieOutput::WriteFrame(int frame, const CDib& image)
{
    if (m_bitmapFolder.isEmpty()) {
        if (!m_file->AddFrame(image))
            throw CException(m_file->GetErrorText());
        m_nextDirectFrame = frame + 1;
        return;
    }
    QString error = tr("Error writing bitmap.");
    if (!image.Save(GetBitmapPath(m_bitmapFolder, frame), DotsPerInch, &error))
        throw CException(error);
    if (m_feed.IsLaunched())
        m_feed.Add(frame);
}

QString CMovieOutput::Close()
{
    m_feed.Kill();
    for (const QString& folder : std::exchange(m_temporaryFolders, {}))
        QDir().rmdir(folder);
    const bool closed = !m_file || m_file->Close();
    const QString feedError = m_feed.GetErrorText();
    return closed || !feedError.isEmpty() ? feedError : m_file->GetErrorText();
}
