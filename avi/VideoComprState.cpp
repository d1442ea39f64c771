/*
 * Moves a compressor choice to and from an archive, with one Serialize for both directions, so a
 * change to its fields changes the stored layout for both.
 */
#include "avi/VideoComprState.h"

#include "platform/Archive.h"

void CVideoComprState::Serialize(CArchive& archive)
{
    archive.Exchange(name, parms.quality, parms.dataRate, parms.keyFrameRate, parms.pFramesPerKey,
                     parms.windowSize);
    if (archive.IsStoring()) {
        archive.WriteCount(codecState.size());
        archive.Write(codecState.constData(), codecState.size());
    } else {
        // The array must have its stored size before the bytes are read into it.
        codecState.resize(archive.ReadCount(1));
        archive.Read(codecState.data(), codecState.size());
    }
}

bool CVideoComprState::Read(const QString& path)
{
    return ReportErrors([&] {
        // Filled aside and assigned last, so a load that breaks off halfway changes nothing here.
        CVideoComprState loaded;
        CArchive::LoadFile(path, [&](CArchive& archive) { loaded.Serialize(archive); });
        *this = loaded;
    });
}

bool CVideoComprState::Write(const QString& path) const
{
    return ReportErrors([&] {
        // Serialize also loads and so isn't const; a copy is stored instead.
        CArchive::SaveFile(path, [&](CArchive& archive) { CVideoComprState(*this).Serialize(archive); });
    });
}
