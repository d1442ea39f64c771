/*
 * Drives the AVI writer library through one handle and tells, apart from that, whether a path
 * names an AVI file. Opening hands a compressor state to the handle before PictaveOpen; frames,
 * closing and queries then go through the same handle, which lives as long as the object. The
 * dialog's way of opening also keeps the chosen state in a file for the next time. Failures come
 * back as false, with their text left in the handle for GetErrorText.
 */
#include "avi/AviFile.h"

#include "core/image/Dib.h"
#include "platform/Folders.h"

#include <QFile>
#include <QFileInfo>

#include <cstring>
#include <new>
#include <optional>

namespace {

constexpr size_t NameSize = 256;
constexpr size_t ErrorTextSize = 160;

constexpr qint64 ChunkHeaderSize = 8;

/// The bytes that the RIFF form of that type at the file's position takes, with its header and its padding.
std::optional<qint64> ReadRiffForm(QFile& file, QByteArrayView type)
{
    const QByteArray header = file.read(ChunkHeaderSize + type.size());
    // A short file yields fewer bytes than asked for, so the size is tested before the slice.
    if (header.size() < ChunkHeaderSize + type.size() || !header.startsWith("RIFF") ||
        header.sliced(ChunkHeaderSize) != type)
        return std::nullopt;
    uint32_t length = 0;
    std::memcpy(&length, header.constData() + 4, sizeof length);
    // The stored length leaves out the header, and RIFF pads an odd length by one byte: 101 gives
    // 8 + 101 + 1 = 110. Widening first keeps a length near 4 GiB from wrapping.
    return ChunkHeaderSize + qint64{length} + (length & 1);
}

}  // namespace

CAviFile::CAviFile()
    : m_handle(PictaveCreate())
{
    if (!m_handle)
        throw std::bad_alloc();
}

CAviFile::~CAviFile()
{
    PictaveDestroy(m_handle);
}

bool CAviFile::Open(const tagPICTAVE_PARMS& parms, const QString& path, const CVideoComprState& compressor)
{
    SetComprState(compressor.name.isEmpty() ? CVideoComprState{CVideoComprState::UncompressedName}
                                            : compressor);
    return PictaveOpen(m_handle, parms, qUtf8Printable(path), false);
}

bool CAviFile::OpenWithDialog(const tagPICTAVE_PARMS& parms, const QString& path)
{
    const QString statePath = GetAppDataFolder() + "/ComprState.dat";
    // A missing file, as on the first run, is passed over here because Read would report it in a
    // box.
    if (CVideoComprState last; QFileInfo::exists(statePath) && last.Read(statePath))
        SetComprState(last);
    if (!PictaveOpen(m_handle, parms, qUtf8Printable(path), true))
        return false;
    CreateFolder(GetAppDataFolder());
    // The state is fetched back from the library, as the dialog may have changed it. The movie is
    // open by now, so a failure to save the choice does not turn the result into false.
    GetComprState().Write(statePath);
    return true;
}

bool CAviFile::AddFrame(const CDib& frame)
{
    const tagPICTAVE_BITMAP bitmap{frame.GetWidth(), frame.GetHeight(), frame.GetBitCount(),
                                   frame.GetBits().data()};
    return PictaveAddFrame(m_handle, &bitmap);
}

bool CAviFile::Close()
{
    return PictaveClose(m_handle);
}

bool CAviFile::IsCompressed() const
{
    return PictaveIsCompressed(m_handle);
}

CVideoComprState CAviFile::GetComprState() const
{
    CVideoComprState state;
    char name[NameSize];
    PictaveGetComprState(m_handle, name, sizeof name, state.parms, state.codecState);
    state.name = QString::fromUtf8(name);
    return state;
}

void CAviFile::SetComprState(const CVideoComprState& state)
{
    PictaveSetComprState(m_handle, qUtf8Printable(state.name), state.parms, state.codecState);
}

QString CAviFile::GetErrorText() const
{
    // Tested first, because the join below yields at least a line break and so could not give an
    // empty text.
    if (PictaveGetLastError(m_handle, nullptr) == PictaveError::None)
        return {};
    char error[ErrorTextSize];
    char cause[ErrorTextSize];
    PictaveGetLastErrorString(m_handle, error, cause, ErrorTextSize);
    return QString::fromUtf8(error) + '\n' + QString::fromUtf8(cause);
}

bool IsAviFile(const QString& path)
{
    QFile file(path);
    const std::optional<qint64> first =
        file.open(QIODevice::ReadOnly) ? ReadRiffForm(file, "AVI ") : std::nullopt;
    if (!first)
        return false;
    // A movie that was cut short may never have had its length written. Beyond 1 GiB, further forms follow.
    const qint64 size = file.size();
    // A length of 0 gives 8, the bare header. A file of 5000 bytes with the length 4992 gives 5000
    // and matches its size. If the form ends earlier, an "AVIX" form must start right there; if it
    // would end beyond the file, the answer is false.
    return *first == ChunkHeaderSize || *first == size ||
           (*first < size && file.seek(*first) && ReadRiffForm(file, "AVIX"));
}
